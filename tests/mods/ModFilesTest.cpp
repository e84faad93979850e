// What each of a mod's files does to the bus, and what bad ones cannot do.
#include <numeric>

#include "ModBusTest.h"
#include "bus/doors/QENCadaPortaBus.h"
#include "bus/doors/lugarNoBusao.h"
#include "bus/signs/TrocaItinerario.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/PathBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/QenSomMotor.h"

namespace vantor {
namespace {

// The constructor writes the least a mod needs to be seen, a model list and a one-cube model, so a
// test adds only the files it is about. Files may be rewritten between two loads, because loadMod
// destroys the old bus and builds a new one.
class ModFiles : public ModBusTest {
protected:
    ModFiles() {
        write("m/models.txt", "[part1_3ds]\nmodel1=body.3ds\n");
        writeModel({"body"});
    }

    // The added text follows straight on the keys of [config]. Text that starts without a section
    // header therefore adds more keys there, as "wheels1=wheels.txt" does in a later test. The
    // files named here need not exist; most tests write only one or two of them.
    bool loadWith(const std::string& moreSections = "", const std::string& name = "m.ini") {
        write(name, "[config]\nbaseDir=m\nmodels1=models.txt\nlights1=lights.txt\nengine1auto=auto.txt\n"
                    "engine1manual=manual.txt\nsounds1=sounds.txt\nseats1=seats.txt\n" +
                        moreSections);
        return loadMod(name, "skin.txt");
    }

    // Hides the base class's version with two arguments, which is why the call has to name its
    // class.
    static void writeModel(std::initializer_list<const char*> names) { ModBusTest::writeModel("m/body.3ds", names); }

    static void writeSound(const std::string& name) {
        samples::copyBaked("sounds/bus/beep.wav", VantorPaths::pastaModsBuses + name);
    }

    const MaterialPtr& materialOf(std::string_view name) const { return part(name)->get<Renderer>()->sharedMaterial(); }

    static std::vector<std::string> childNames(const Object& object) {
        std::vector<std::string> names;
        for (const Object* child : object.childList()) names.push_back(child->name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(ModFiles, AModThatCannotLoadSaysWhyAndLeavesNothing) {
    // The explicit length of 12 keeps the zero bytes, at which a plain literal would end. The main
    // chunk claims 0x20 = 32 bytes where the file has 12, and the chunk inside it claims a length
    // of 0.
    write("m/body.3ds", std::string("MM\x20\0\0\0\x01\x01\0\0\0\0", 12));
    EXPECT_FALSE(loadWith());
    EXPECT_TRUE(log.has("DEU RUIM AO CARREGAR O 3D: " + VantorPaths::pastaModsBuses + "m/body.3ds "));
    EXPECT_FALSE(loadWith("[data]\ntemplate=4X2\n"));
    EXPECT_TRUE(log.has("Nao achou a base do bus na pasta resources!"));
    // This file does exist, one folder above the bus mods, so the refusal can only come from where
    // it lies.
    data.write("outside.ini", "[config]\n");
    EXPECT_FALSE(loadMod("../outside.ini"));
    EXPECT_TRUE(log.has("MOD INEXISTENTE! "));
    // Holds for all three failed loads together: neither a half-built bus nor its camera point may
    // stay in the scene.
    EXPECT_FALSE(findTagged("Player"));
    EXPECT_FALSE(findObject("CamPos"));
}

TEST_F(ModFiles, OnlyAFileThatTheModNamesIsReportedWhenItCannotBeUsed) {
    writeModel({"body"});
    write("m.ini", "[config]\nbaseDir=m\nmodels1=models.txt\n[specialTextures]\ncockpitLightsOn=none.png\n");
    ASSERT_TRUE(loadMod("m.ini"));
    EXPECT_TRUE(log.has("Imagem inexistente: " + VantorPaths::pastaModsBuses + "m/textures/none.png: missing"));
    // The default skin "zzz" has no file either. A count of one shows that this goes unreported,
    // while the picture named in the main file is reported.
    EXPECT_EQ(log.count("inexistente"), 1);
    EXPECT_FALSE(log.has("left out"));
}

TEST_F(ModFiles, NothingOutsideTheBusFolderIsRead) {
    writeSound("../private/horn.wav");
    writeSound("shared/horn.wav");
    data.write("private/models.txt", "[steering_wheel]\ntotalTurningAngle=1\n");
    // Paths count from the mod's folder m. "../../private" leaves the bus folder and is refused
    // although the sound exists, while "../shared" leaves only m and is allowed.
    write("m/sounds.txt", "[horn]\nfile=../../private/horn.wav\n[reverse]\nfile=../shared/horn.wav\n"
                          "[brakePedal]\nuse_random_file=1\nrandom_file_dir=../../private\n");
    ASSERT_TRUE(loadWith());
    EXPECT_FALSE(bus->ASsomBuzina);
    EXPECT_FALSE(bus->usarMultiSomFreoPisada);
    EXPECT_TRUE(bus->ASsomDeRe);

    // With no body of its own to show, such a bus is not built at all.
    write("m.ini", "[config]\nbaseDir=../private\nmodels1=models.txt\n");
    // The model list was written above, so it is the place of baseDir, not a missing file, that
    // stops this load.
    EXPECT_FALSE(loadMod("m.ini"));
    EXPECT_TRUE(log.has("Nothing of the bus can be seen: " + data.path() + "/private/models.txt: outside"));
}

TEST_F(ModFiles, TheMainFileSetsMassesAndOptionalParts) {
    QenPrefs::SetInt("cabecaMove", 0);
    // With enabled=2 the smoke is expected to be missing, yet the turnstile further down is
    // expected to be there with the same value.
    ASSERT_TRUE(loadWith("[data]\nmass1=9000\nmass2=5\n[posSmoke1]\nenabled=2\n[aeroSurface1_2]\ndrag=9\n"
                         "[aeroSurface2_1]\ndrag=9\n"));
    frames(5);
    bus->AlteraMassaBusao(-70);
    // The change of -70 must not take the mass below the 9000 of mass1.
    EXPECT_EQ(bus->corpoRigido->mass(), 9000);
    EXPECT_FALSE(bus->fumacaEscapamento || bus->posCatraca || bus->temCobrador || part("aeroSurface1_2"));
    EXPECT_FALSE(setup->posDriverHead->get<HingeJoint>());

    QenPrefs::SetInt("cabecaMove", 1);
    ASSERT_TRUE(loadWith("[pathTurnstile1_1]\nenabled=2\nposZ=3\n"));
    EXPECT_EQ(bus->posCatraca->position(), Vec3(0, 0, 3));
    EXPECT_TRUE(setup->posDriverHead->get<HingeJoint>());
}

TEST_F(ModFiles, EveryTagOfANameActs) {
    // The cubes stand a metre apart from z = 1 in the order of this list, so adding or moving a
    // name changes the positions checked below. The "_stand_" part is eleventh and thus lies at z
    // = 11.
    writeModel({"PUBLIC", "WL1_mirror1_", "wl2", "a TDE1", "b TDE1", "LEC_t1_", "LEC_t2_", "ZTR", "ZTR LBR", "ZTR TAC",
                "_stand__rot90__before__t1_", "_sit_"});
    ASSERT_TRUE(loadWith("[data]\ntemplate=articulated_puller\n"));
    EXPECT_EQ(bus->texObjetosAcesosBusaoLigado.material[Completo], materialOf("PUBLIC"));
    EXPECT_EQ(part("WL1_mirror1_")->parent(), setup->parentLeftWheel[0]);
    // The lower-case "wl2" is no tag, so the second wheel stays without parts.
    EXPECT_EQ(setup->parentLeftWheel[1]->childCount(), 0);
    // Two parts carry TDE1 and only the later one is kept.
    EXPECT_EQ(bus->scriptLetreiro->meshsLetreiros, TrocaItinerario::Meshes{part("b TDE1")->get<Renderer>()});
    EXPECT_EQ(bus->texLanternasAcesas.material[T1], materialOf("LEC_t1_"));
    // The _t2_ lamp has no section to belong to on this template. Its material goes to Completo
    // instead, and the failure is logged once, as checked below.
    EXPECT_EQ(bus->texLanternasAcesas.material[Completo], materialOf("LEC_t2_"));
    EXPECT_EQ(part("LEC_t1_")->parent(), setup->rootT1Meshes);
    EXPECT_EQ(log.count("Falhou ao associar a peca a parte de tras 3!"), 1);
    // ZTR alone gives Blended, but a second tag in the same name decides over it: LBR gives Glossy
    // and TAC gives SelfLit.
    EXPECT_EQ(materialOf("ZTR")->shader, Shader::Blended);
    EXPECT_EQ(materialOf("ZTR LBR")->shader, Shader::Glossy);
    EXPECT_EQ(materialOf("ZTR TAC")->shader, Shader::SelfLit);

    ASSERT_EQ(doors->pedsEmPe.size(), 1u);
    Object& place = *doors->pedsEmPe[0];
    EXPECT_EQ(place.parent()->name(), "posEmPeT1");
    EXPECT_LT(distance(place.position(), Vec3(0, 1, 11)), 1e-3f);
    EXPECT_NEAR(place.euler().y, 90, 0.01);
    EXPECT_TRUE(place.get<lugarNoBusao>()->ehAntesDaCatraca);
    // A part that marks a place is not meant to be seen, so its renderer is switched off.
    EXPECT_FALSE(place.get<Renderer>()->enabled());

    // With a seats file present, the "_sit_" part no longer makes a seat and must then stay
    // visible as an ordinary part.
    write("m/seats.txt", "[sitting2]\n");
    ASSERT_TRUE(loadWith());
    EXPECT_TRUE(doors->pedsSentados.empty());
    EXPECT_TRUE(part("_sit_")->get<Renderer>()->enabled());
}

TEST_F(ModFiles, ATagInTheModsOwnNameLeavesTheBusWhole) {
    // The file name is full of texts that act as tags in part names. None may act on the bus
    // itself: "rot180", for one, would turn the root, whose angles must stay 0.
    ASSERT_TRUE(loadWith("[data]\ntemplate=biarticulated\n", "my_speed_WL1_t1_sit_rot180_1R1.ini"));
    EXPECT_FALSE(bus->object().parent() || bus->PNSPD.transform);
    EXPECT_EQ(bus->object().euler(), Vec3(0));
    EXPECT_TRUE(doors->pedsSentados.empty());
    EXPECT_FALSE(log.has("Falhou ao associar"));
}

TEST_F(ModFiles, APivotTurnsItsPartAboutItself) {
    writeModel({"PNSPD"});
    write("m/models.txt", "[part1_3ds]\nmodel1=body.3ds\n[speed]\nposY=1\nrotY=90\nmaxValue=80\n");
    ASSERT_TRUE(loadWith());
    // The cube is modelled at (0, 1, 1) and the pivot sits at (0, 1, 0). The offset of one metre
    // along z, turned by 90 degrees about y, becomes one along x, which gives (1, 1, 0).
    EXPECT_LT(distance(part("PNSPD")->get<Renderer>()->worldBounds().center(), Vec3(1, 1, 0)), 1e-3f);
    EXPECT_EQ(bus->speedkmhMax, 80);
}

TEST_F(ModFiles, ALiveryFillsOnlyTheSlotsWhosePicturesDecode) {
    writeModel({"SK10", "SK1_skin002_", "SK3"});
    write("m/skins/skin.txt", "[skin]\nskin001=a.png\nskin002=b.png\nskin003=broken.png\nskin010=b.png\n");
    write("m/skins/a.png", Picture(1, 1).encodePng());
    write("m/skins/b.png", Picture(2, 2).encodePng());
    write("m/skins/broken.png", "no picture");
    ASSERT_TRUE(loadWith());
    // "SK10" is read as slot 1 and gets the 1x1 picture of skin001, not the 2x2 one of skin010. In
    // the next name the longer "_skin002_" wins over "SK1".
    EXPECT_EQ(materialOf("SK10")->texture->width(), 1);
    EXPECT_EQ(materialOf("SK1_skin002_")->texture->width(), 2);
    EXPECT_FALSE(materialOf("SK3")->texture);
    // The pictures of skin001, skin002 and skin010 decode; the broken one is not counted.
    EXPECT_EQ(log.count("Skin carregada: "), 3);
}

TEST_F(ModFiles, DoorsShiftDownAndFindTheirPathsByNumber) {
    // The numbers are deliberately out of order. Paths are sorted by number, not by place in the
    // model: 3, 12, 101. "03" is not taken because of its leading zero, and 102 lies beyond the
    // default limit.
    writeModel({"2R1", "_r2a12_", "_r2a102_", "_r2a3_pp_waitdoor_", "_r2a03_", "_r2a101_"});
    write("m/door.txt", "[rightdoor2]\nposX=2\n[leftdoor1]\ngetPathsFromModel=0\narticulated_part=3\n"
                        "[pib1]\nposZ=4\nleft_exit=1\n[pib3]\n");
    const std::string slots = "[doors]\nrightdoor2=door.txt\nleftdoor1=door.txt\n[data]\ntemplate=biarticulated\n";
    ASSERT_TRUE(loadWith(slots));
    // There is no rightdoor1, so the second door moves down to index 0 but keeps its type R2. Code
    // that goes from index to door number must therefore ask tipoPorta.
    ASSERT_EQ(bus->qtdePortasDireitas, 1);
    QENCadaPortaBus& right = *doors->PortasDireitas[0];
    EXPECT_EQ(right.tipoPorta, idPorta::R2);
    EXPECT_EQ(part("2R1")->parent(), right.objPortaFolha1[0]);
    EXPECT_EQ(childNames(right.object()), (Names{"paths_a", "paths_b", "paths_z", "paths_y"}));
    EXPECT_EQ(childNames(*part("paths_a")), (Names{"_r2a3_pp_waitdoor_", "_r2a12_", "_r2a101_"}));
    Object& first = *part("paths_a")->child(0);
    EXPECT_LT(distance(first.position(), Vec3(0, 1, 4)), 1e-3f);
    EXPECT_TRUE(first.hasTag(PathBus::kExitTag) && first.get<PathBus>()->scriptDaPortaDeSaida.get() == &right);

    // articulated_part counts the front section as 1, so 3 means the second rear section.
    EXPECT_EQ(doors->PortasEsquerdas[0]->object().parent(), setup->rootT2Tech);
    // The numbering stops at its first gap: without a pib2, pib3 is never reached.
    EXPECT_EQ(childNames(*part("pInBeforePay")), Names{"pib1"});

    // This is the largest int, so a limit worked out by adding to it would overflow. The raised
    // limit lets in 102 as the fourth path, while "03" still stays out.
    write("m/door.txt", "[rightdoor2]\nmaxPathsToCheck=2147483647\n");
    ASSERT_TRUE(loadWith(slots));
    EXPECT_EQ(part("paths_a")->childCount(), 4);
}

TEST_F(ModFiles, TheChosenGearboxsFileGoesToEverySection) {
    write("m/auto.txt", "[automatic_gearbox]\nnum_forward_ratios=3\nfwd_ratio_1=5\nfwd_ratio_4=9\n"
                        "[differential]\ntype=locked\n[speed_limit]\nuse_limit=2\n");
    ASSERT_TRUE(loadWith("[data]\ntemplate=articulated_pusher\n"));
    const ModularVehicle& rear = *setup->rootT1Tech->get<ModularVehicle>();
    // Three ratios are asked for and only the first is given, so the others become 1; the fourth
    // lies beyond the count and is dropped.
    EXPECT_EQ(rear.gearbox.forwardRatios, (std::vector<float>{5, 1, 1}));
    EXPECT_EQ(rear.differential.type, DifferentialType::Locked);
    EXPECT_FALSE(bus->temLimitadorDeVelocidade);

    QENCONTROL::usarBusManual = QENCONTROL::usarEmbreagem = true;
    // A manual gearbox is chosen, but manual.txt is not written yet, so the bus has to stay
    // automatic.
    ASSERT_TRUE(loadWith());
    EXPECT_FALSE(bus->ehCambioManual);
    write("m/manual.txt", "[manual_gearbox]\nnum_forward_ratios=2000000000\n");
    ASSERT_TRUE(loadWith());
    const ModularVehicle& vehicle = *bus->object().get<ModularVehicle>();
    EXPECT_TRUE(bus->ehCambioManual);
    EXPECT_EQ(vehicle.clutch.type, ClutchType::FrictionDisc);
    // The count in the file is capped at 64, which keeps a wild number from asking for gigabytes
    // of memory.
    EXPECT_EQ(vehicle.gearbox.forwardRatios.size(), 64u);
}

TEST_F(ModFiles, ARearDrivenSectionWithoutACentreOfMassTakesOneOverItsWheelsAndDrives) {
    // Axles from the front, the last ones on the rear section; each as far from its template's as a modder may put it.
    const std::pair<const char*, std::vector<float>> buses[] = {
        {"articulated_pusher", {3.4f, -2.4f, -8.1f}}, {"articulated_pusher_double", {3.4f, -2.4f, -9.8f, -11.4f}}};
    for (const auto& [base, axles] : buses) {
        std::string wheels;
        for (std::size_t axle = 0; axle < axles.size(); ++axle) {
            for (const auto& [side, x] : {std::pair{"left", -1.0f}, {"right", 1.0f}})
                wheels +=
                    fmt::format("[{}wheel{}]\nposX={}\nposY=0.5\nposZ={}\nradius=0.5\nmass=100\nspringRate=300000\n"
                                "damperRate=26000\nsuspensionDistance=0.3\nsuspensionAnchor=0.5\n",
                                side, axle + 1, x, axles[axle]);
        }
        write("m/wheels.txt", wheels);
        ASSERT_TRUE(
            loadWith(fmt::format("wheels1=wheels.txt\n[data]\ntemplate={}\n[posCenterOfMass1]\nposY=1\n", base)));
        // The first two axles belong to the front section, so the mean starts at the third: -8.1
        // for the single pusher and (-9.8 - 11.4) / 2 = -10.6 for the double one.
        const float rearZ = std::accumulate(axles.begin() + 2, axles.end(), 0.0f) / float(axles.size() - 2);
        EXPECT_EQ(setup->CoM[1]->position(), Vec3(0, 1, rearZ)) << base;
        EXPECT_TRUE(
            log.has("m.ini: without [posCenterOfMass2], rear section 1 takes its centre of mass over its wheels"))
            << base;
        getReadyToGo();
        drive(1, 0, 0, 8);
        EXPECT_GT(bus->speedkmh, 15) << base;
        // Checked along with the speed, since an engine that races would point to driven wheels
        // with too little load on them.
        EXPECT_LT(bus->busRPM, 2800) << base;
    }
}

TEST_F(ModFiles, ABadSoundCostsOnlyItself) {
    writeSound("m/a.wav");
    writeSound("m/air/a.wav");
    write("m/air/broken.ogg", "no sound");
    // The text ends in an open key so that each load below can append its own folder. There is no
    // [sound3], which ends the numbering, so sound4 is not built although its file exists; the
    // missing file of sound1 does not stop sound2.
    const std::string sounds = "[sound1]\nfile=gone.wav\n[sound2]\nfile=a.wav\nv1x=0.5\n[sound4]\nfile=a.wav\n"
                               "[horn]\nfile=gone.wav\n[reverse]\n[airConditioningFast]\nfile=a.wav\n"
                               "[brakePedal]\nuse_random_file=1\nrandom_file_dir=";
    write("m/sounds.txt", sounds + "nowhere\n");
    ASSERT_TRUE(loadWith());
    // The engine's layer and the horn each name it.
    EXPECT_EQ(log.count("Som inexistente: " + VantorPaths::pastaModsBuses + "m/gone.wav: missing"), 2);
    // The same count over all files shows that [reverse], which names no file, is not reported.
    EXPECT_EQ(log.count("Som inexistente: "), 2);
    EXPECT_TRUE(log.has("Brake sounds to draw from: " + VantorPaths::pastaModsBuses + "m/nowhere: no such folder"));
    EXPECT_TRUE(bus->temArCondicionado && bus->temSomArCondicionado2 && bus->ASsomArCondicionado2->loop);
    EXPECT_FALSE(bus->usarMultiSomFreoPisada || part("sound1") || part("sound4"));
    EXPECT_EQ(part("sound2")->get<QenSomMotor>()->volCurve.evaluate(0), -999);

    write("m/sounds.txt", sounds + "air\n");
    ASSERT_TRUE(loadWith());
    // The folder holds two files, and the one that does not decode is left out of the draw.
    EXPECT_EQ(bus->multiSomFreioPisada.size(), 1u);
    frames(2);
    bus->TocaFreioPisada(); // With no source to play it.
}

} // namespace
} // namespace vantor
