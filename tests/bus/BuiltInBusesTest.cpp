/*
 * Loads built-in buses by their codes and holds what is in the scene against their BusDescription:
 * lamps, gauges, buttons, doors and their paths, along with a drive that turns and stops. The
 * gearbox and the light mode are static switches of QENCONTROL that are set before a load, so the
 * main test loads the bus three times, each time under other switches. A second test builds the
 * showroom and traffic models from templates, without a drive, and checks the livery of the one
 * and the triangle count of the other.
 */
#include "bus/signs/TrocaItinerario.h"
#include "content/buses/BusKit.h"
#include "content/buses/DisplayBus.h"
#include "core/QENCONTROL.h"
#include "mods/skins/carregaSkin.h"
#include "passengers/PathBus.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

int trianglesShown(Object& root) {
    int count = 0;
    for (const auto& renderer : root.getAllInChildren<Renderer>()) {
        if (renderer->enabled() && renderer->mesh()) count += renderer->mesh()->triangleCount();
    }
    return count;
}

class BuiltInBuses : public BusTest, public testing::WithParamInterface<const char*> {
protected:
    // Each code in the list at the end must have a description, as the lookup is dereferenced
    // while the fixture is built.
    const BusDescription& described = *findBusDescription(GetParam());

    void expectLampsBound() {
        for (const BusLampName& row : kBusLampNames) {
            // Reads as (*bus).*(row.lamp): the row holds a pointer to a member of the lamps, and
            // the bus supplies the object.
            const BusLamp& lamp = *bus.*row.lamp;
            const bool isNeedle = row.lamp == &BusLamps::pntVelocidade || row.lamp == &BusLamps::pntRPM;
            // A bus with frames draws its gauges with a list of renderers, so its two needles have
            // no lamp material to find.
            if (isNeedle && described.cab.gauges == "frames") continue;
            const bool found = lamp.material[Completo] || lamp.material[T1];
            EXPECT_TRUE(found) << (row.name ? row.name : row.code);
        }
        EXPECT_EQ(bus->texPaiParadaSolicitada.object[Completo]->name(), "stop tell-tale CSR");
    }

    void expectCockpitBound() {
        const std::string& gauges = described.cab.gauges;
        // These lines compare, rather than just ask for, the parts: rotated needles, markers and
        // frames exclude each other, so a bus that also has the parts of a second kind fails.
        EXPECT_EQ(bus->PNSPD.transform && bus->PNRPM.transform, gauges == "rotated");
        EXPECT_EQ(bus->pntVelocidadeMax && bus->pntRPMMeio, gauges == "markers");
        EXPECT_EQ(bus->ponteirosVelocidadePPSD.size() + bus->ponteirosRPMPPRPM.size(),
                  gauges == "frames" ? 126u + 37 : 0);
        int buttons = 0;
        for (const auto& row : bus->twoStateButtons()) buttons += row.button.animar;
        // Eight fixed buttons and one per door: a bus with three doors has to count 11.
        EXPECT_EQ(buttons, 8 + int(described.doors.size()));
        for (bool moves :
             {bus->janelasAWBK.animar, bus->janelasAWFR.animar, bus->janelasAWD.animar, bus->tampoesAEM1.animar,
              bus->parasolASU.animar, bus->animarChaveDeSetaABLK, bus->animarChaveIgnicaoAKEY,
              bus->animarCambioAutomatico, bus->animarLimpadoresNovoAWIP, bus->temVidrosChuva}) {
            EXPECT_TRUE(moves);
        }
        EXPECT_TRUE(bus->transformVolante[Completo] && bus->transformVolante[F1] && bus->camEspDir);
        EXPECT_EQ(bool(bus->multiBtLuz1), described.cab.multiplex);
        EXPECT_EQ(bus->temCameraRe, described.cab.reverseCamera);
        EXPECT_EQ(bus->animarCatracaATU1, described.saloon.turnstileAt > 0);
        EXPECT_EQ(bus->scriptLetreiro->usarLetreiroDigital, !described.rollerSigns);
        EXPECT_EQ(bus->scriptLetreiro->usarLetreiroLonaSoDestino, described.rollerSigns);
        for (const auto& body : bus->object().get<carregaSkin>()->pecasPraMudarSkin)
            EXPECT_TRUE(body->sharedMaterial()->texture);
    }

    void expectPathsLaid(const QENCadaPortaBus& door) {
        if (door.ehEntrada) {
            EXPECT_GE(door.object().child(0)->childCount(), 2);
            EXPECT_GE(door.object().child(1)->childCount(), 2);
        }
        if (!door.ehSaida) return;
        int joins = 0;
        for (const auto& point : door.object().getAllInChildren<PathBus>())
            joins += point->object().hasTag(PathBus::kExitTag);
        EXPECT_GT(joins, 0);
    }

    void workEachDoor() {
        EXPECT_EQ(doors->PortasDireitas.size() + doors->PortasEsquerdas.size(), described.doors.size());
        // Eight places, four to a side: number 6 is place 6 % 4 = 2 on the side that number >= 4
        // selects. Places without a door are passed over.
        for (int number = 0; number < 8; ++number) {
            const auto door = doors->door(number >= 4, number % 4);
            if (!door) continue;
            expectPathsLaid(*door);
            doors->toggleDoor(number >= 4, number % 4);
            engine.advance(1);
            ASSERT_FALSE(door->objPortaFolha1.empty());
            // The angle is taken from the unrotated pose, so the leaf must stand more than 60
            // degrees from it one second after the toggle.
            EXPECT_GT(angleBetween(door->objPortaFolha1[0]->localRotation(), Quat()), 60);
            EXPECT_TRUE(*bus->doorFlag(number));
        }
    }

    void driveTurnAndStop() {
        ASSERT_TRUE(bus->motorLigado);
        accelerateTo(15);
        drive(0.3f, 0, 0.7f, 4);
        EXPECT_GT(deltaAngle(0, bus->object().euler().y), 20);
        stop();
        // The height of a unit vector is the cosine of the lean: 0.99 allows about 8 degrees.
        EXPECT_GT(bus->object().up().y, 0.99f);
        EXPECT_EQ(bus->reclamacaoBatidaGenerica, 0);
    }
};

TEST_P(BuiltInBuses, HasAllItsPartsAndDrivesOnEveryGearbox) {
    loadReadyToGo(GetParam());
    expectLampsBound();
    expectCockpitBound();
    EXPECT_GE(doors->pedsSentados.size(), 10u);
    EXPECT_EQ(doors->pedsEmPe.empty(), described.coach);
    driveTurnAndStop();
    workEachDoor();

    // The switches take effect as a bus loads, so each change is followed by a new load.
    QENCONTROL::usarBusManual = true;
    loadReadyToGo(GetParam());
    EXPECT_TRUE(bus->animarCambioManual);
    driveTurnAndStop();

    QENCONTROL::usarBusManual = false;
    QENCONTROL::usarNovoAutomatico = false;
    QENCONTROL::usarBusLite = true;
    loadReadyToGo(GetParam());
    EXPECT_EQ(bus->scriptCarroTipo, tipoControleCarro::Classico);
    driveTurnAndStop();
    EXPECT_LT(trianglesShown(bus->object()), 30000);
}

TEST_P(BuiltInBuses, HasModelsForTheShowroomAndForTraffic) {
    const auto shown = instantiate(Resources::load<Template>("busModels/" + described.code));
    EXPECT_FALSE(shown->getInChildren<Collider>());
    setBuiltInLivery(*shown, described.code, "branca");
    // at(0) throws, and so fails the test, if the model has no part that takes a livery.
    EXPECT_EQ(liveryRenderers(*shown).at(0)->sharedMaterial()->texture, busTexture(described.code + "/skins/branca"));
    EXPECT_LT(trianglesShown(*instantiate(Resources::load<Template>("busExteriors/" + described.code))), 3000);
}

// Written out by hand: a new bus is not tested here until its code is added. The code is also the
// test's name, so it can hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, BuiltInBuses,
                         testing::Values("PAR1200", "ID770", "visstaHI", "Nsenior", "visstaLO", "zok", "vip2", "Mi2U11",
                                         "t07", "riob58", "urplus", "Mond08", "t14", "vip4", "tgv", "Mi2M", "MiBRTS",
                                         "vip14p", "vip12p", "Mi3UDA", "MiBRTUDA", "JPickup"),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace vantor
