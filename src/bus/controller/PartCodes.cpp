// Binds a model's parts to the controller by the codes in their names.
#include "bus/QENControlesBus.h"

#include <fmt/format.h>

#include "bus/controller/PartFinder.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/signs/TrocaItinerario.h"
#include "mods/skins/carregaSkin.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace vantor {

namespace {

using enum PartFinder::Click;

// Finds a model's parts by codes in their names and stores them in the members that the rest of
// the controller shows, hides and lights. ConfiguraBusaoTemp serves buses that aren't mods: signs,
// skins and doors first, then parts by path, then parts by code. Flags beginning with animar or
// tem record what the model has, so that a missing part simply isn't animated. The Click value
// given with a code selects how that part is made clickable.
struct Position {
    std::string code;
    Renderers& meshes;
};

/// The positions of one control. They are bound, and `animar` is set, only if the model has the first.
void bindPositions(const PartFinder& parts, std::initializer_list<Position> positions, bool& animar,
                   PartFinder::Click click) {
    // The first code speaks for the whole control. A lever with AGBR but no AGB1 counts as absent:
    // nothing is bound and its flag stays as it was.
    const bool present = !parts.objects(positions.begin()->code).empty();
    for (const Position& position : positions) {
        const Renderers found = parts.renderers(position.code, click);
        if (present) position.meshes = found;
    }
    if (present) animar = true;
}

} // namespace

void QENControlesBus::ConfiguraBusaoTemp() {
    if (ehMod) {
        Log::info("Configurador interno de pecas ignorado, porque eh mod");
        return;
    }
    ConfigurarLetreiroTemp();
    ConfigurarSkinsTemp();
    ConfigurarPortasTemp();
    bindPartsByPath();
    // Binding by path has the first say. The search by plain name only fills a gauge that it left
    // empty.
    if (!pntVelocidade.object[Completo]) pntVelocidade.object[Completo] = object().findDescendant("PPSD");
    if (!pntRPM.object[Completo]) pntRPM.object[Completo] = object().findDescendant("PRPM");
    ConfiguraPecasComNomesNovos();
}

void QENControlesBus::ConfigurarLetreiroTemp() {
    // Creation may already have found the sign script, so it is looked up only if missing. A bus
    // without one has no signs to bind.
    if (!scriptLetreiro) scriptLetreiro = object().get<TrocaItinerario>();
    if (!scriptLetreiro) return;
    const PartFinder parts(object());
    TrocaItinerario& signs = *scriptLetreiro;
    // These flags are assigned outright, so a sign missing from the model turns its kind off even
    // if it was on before.
    signs.usarLetreiroDigital = parts.bind("TDE1", signs.meshsLetreiros);
    signs.usarCapelinhaDigital = parts.bind("TDE2", signs.meshsCapelinhasDigitais);
    signs.usarLetreiroLonaSoLinha = parts.bind("TDL1", signs.meshsLetreirosLonaSoLinha);
    signs.usarLetreiroLonaSoDestino = parts.bind("TDL2", signs.meshsLetreirosLonaSoDestinos);
}

void QENControlesBus::ConfigurarSkinsTemp() {
    if (const auto livery = object().get<carregaSkin>()) PartFinder(object()).bind("SK1", livery->pecasPraMudarSkin);
}

std::vector<Ref<Object>> QENControlesBus::RetornaPortasEncontradas(std::string_view idDaPorta) {
    return PartFinder(object()).objects(idDaPorta);
}

void QENControlesBus::ConfigurarPortasTemp() {
    const auto doors = object().get<QENCtrlPortasPeds>();
    if (!doors) return;
    for (char side : {'R', 'L'}) {
        for (int number = 1; number <= 4; ++number) {
            const auto door = doors->door(side == 'L', number - 1);
            if (!door) continue;
            // A name is made of door number, side and leaf: the first leaf of the second right
            // door is 2R1. Names count doors from 1 and the door script from 0. Positions without
            // a door are skipped.
            door->objPortaFolha1 = RetornaPortasEncontradas(fmt::format("{}{}1", number, side));
            door->objPortaFolha2 = RetornaPortasEncontradas(fmt::format("{}{}2", number, side));
        }
    }
}

void QENControlesBus::ConfiguraPecasComNomesNovos() {
    if (meshRootPrasCamadas) {
        // This has to come before any part is made clickable. CriaColliderNoBotao puts buttons on
        // their own layer, and a later pass would overwrite it.
        for (const auto& part : meshRootPrasCamadas->descendants()) part->setLayer(meshRootPrasCamadas->layer());
    }
    if (!ConfigurarRodasRuntime) putWheelsOnPivots();
    const PartFinder parts(object());
    for (const auto& part : parts.all()) bindLampsByCode(*part);
    bindGaugesAndWipers(parts);
    bindSwitches(parts);
    bindGearControls(parts);
    bindMultiplex(parts);
    bindScreens(parts);
}

void QENControlesBus::bindGaugesAndWipers(const PartFinder& parts) {
    parts.bind("PNSPD", PNSPD.transform);
    parts.bind("PNRPM", PNRPM.transform);
    // The |= keeps a flag that was already true when the code isn't found, and the search on the
    // right still runs each time.
    animarVelocidadeNovoPPSD |= parts.bind("PPSDX", ponteirosVelocidadePPSD);
    animarRPMNovoPPRPM |= parts.bind("PRPMX", ponteirosRPMPPRPM);
    if (parts.bind("AWIPX", limpadoresAWIP)) {
        animarLimpadoresNovoAWIP = true;
        // The count comes from the parts found, so it always agrees with the list.
        qtdeLimpadoresAnimados = int(limpadoresAWIP.size());
    }
    temVidrosChuva |= parts.bind("ZTWN", vidroChuvaSmpMolhadaZTWN);
    parts.bind("ZTWC", vidroChuvaLimpoZTWC);
    if (const auto arms = parts.objects("ATU1"); !arms.empty()) {
        // Arms are replaced only when some were found, so an earlier binding survives a model
        // without the code.
        catracaATU1 = arms;
        animarCatracaATU1 = true;
    }
}

void QENControlesBus::bindSwitches(const PartFinder& parts) {
    for (const ButtonRow& row : twoStateButtons()) {
        // Both looks are made clickable, because only one of them is meant to be seen at a time
        // and the switch must answer in either state.
        parts.bind(row.code + "XON", row.button.on, Sphere);
        parts.bind(row.code + "XOFF", row.button.off, Sphere);
    }
    for (const PartRow& row : twoStateParts()) {
        // XON comes first in the list and so decides: a part that has only an XOFF mesh is neither
        // bound nor animated. Triangles asks for a click shape that follows the mesh.
        const std::string code = row.code;
        bindPositions(parts, {{code + "XON", row.part.on}, {code + "XOFF", row.part.off}}, row.part.animar, Triangles);
    }
    // The resting position decides whether the stalk exists. None leaves it without a click shape,
    // unlike the ignition key below.
    bindPositions(parts,
                  {{"ABLKXOFF", chaveSetaABLKXOFF}, {"ABLKXONR", chaveSetaABLKXONR}, {"ABLKXONL", chaveSetaABLKXONL}},
                  animarChaveDeSetaABLK, None);
    bindPositions(parts, {{"AKEYXOFF", chaveAKEYOFF}, {"AKEYXON1", chaveAKEYON1}, {"AKEYXON2", chaveAKEYON2}},
                  animarChaveIgnicaoAKEY, Sphere);
    // The result is dropped on purpose. The keys are looked up only to make them clickable, and
    // runClickedPart later recognises them by the same codes.
    for (const char* climateKey : {"AIRC1", "AIRC5", "AIRC6", "AIRC9"}) parts.objects(climateKey, Sphere);
}

void QENControlesBus::bindGearControls(const PartFinder& parts) {
    // AGB1 stands first because it decides whether there is a lever. The order of the rest doesn't
    // matter here; leverPositions() sets the one used for display.
    bindPositions(parts,
                  {{"AGB1", cambioAGB1},
                   {"AGB2", cambioAGB2},
                   {"AGB3", cambioAGB3},
                   {"AGB4", cambioAGB4},
                   {"AGB5", cambioAGB5},
                   {"AGB6", cambioAGB6},
                   {"AGBR", cambioAGBR},
                   {"AGBN", cambioAGBN}},
                  animarCambioManual, None);
    parts.bind("AAUBASE", cambioAAUBASE);
    // Lit and unlit meshes both contain the code that runClickedPart looks for, AAUDX for drive,
    // so either can be clicked.
    parts.bind("AAUDXON", cambioAAUDXON, Sphere);
    parts.bind("AAUDXOFF", cambioAAUDXOFF, Sphere);
    parts.bind("AAUNXON", cambioAAUNXON, Sphere);
    parts.bind("AAUNXOFF", cambioAAUNXOFF, Sphere);
    parts.bind("AAURXON", cambioAAURXON, Sphere);
    parts.bind("AAURXOFF", cambioAAURXOFF, Sphere);
    // The unlit reverse and neutral buttons are enough to count as a selector; the drive button
    // isn't checked.
    if (cambioAAURXOFF && cambioAAUNXOFF) animarCambioAutomatico = true;
}

void QENControlesBus::bindMultiplex(const PartFinder& parts) {
    parts.bind("MUIC", multiplexAcesos);
    parts.bind("MUL1", multiBtLuz1, Sphere);
    parts.bind("MUL2", multiBtLuz2, Sphere);
    parts.bind("MUL3", multiBtLuz3, Sphere);
    parts.bind("MUFN1", multiBtVentilador1, Sphere);
    parts.bind("MUFN2", multiBtVentilador2, Sphere);
    parts.bind("MUFN3", multiBtVentilador3, Sphere);
    parts.bind("MUDES", multiBtLigarItinerario, Sphere);
    parts.bind("MUCSR", multiBtLimparParadaSolicitada, Sphere);
    parts.bind("MUWIP1", multiBtLigarLimpador1, Sphere);
    parts.bind("MUWIP2", multiBtLigarLimpador2, Sphere);
    // The two display fields are bound without a click shape, since they only show a state.
    parts.bind("MUXLST", multiTelaParadaSolicitada);
    parts.bind("MUXDES", multiTelaLetreiroLigado);
}

void QENControlesBus::bindScreens(const PartFinder& parts) {
    const auto showOn = [&](const char* code, const MaterialPtr& picture) {
        const Renderers screens = parts.renderers(code);
        for (const auto& screen : screens) {
            if (screen && picture) screen->setMaterial(picture);
        }
        // Reports whether the model has such a screen, even when there is no picture to put on it.
        // The camera flags below rely on this.
        return !screens.empty();
    };
    showOn("MIR1", matEspelhoEsq);
    showOn("MIR2", matEspelhoDir);
    showOn("MIR3", matEspelhoMeio);
    temCameraRe |= showOn("CAMRE", matEspelhoCamRe);
    parts.bind("CAMRE", rendererTelaCameraRe);
    constexpr const char* kRightScreens[] = {"CAM1R", "CAM2R", "CAM3R", "CAM4R"};
    constexpr const char* kLeftScreens[] = {"CAM1L", "CAM2L", "CAM3L", "CAMLR"};
    for (int i = 0; i < 4; ++i) {
        // Codes count from 1 and the arrays from 0, so CAM3R sets temCameraR[2].
        temCameraR[i] |= showOn(kRightScreens[i], matEspelhoCamR[i]);
        temCameraL[i] |= showOn(kLeftScreens[i], matEspelhoCamL[i]);
    }
}

// Makes a part clickable with a layer, a kinematic body and a trigger shape. A body or a collider
// of the wanted kind that is already there is kept, so a second call adds nothing.
void QENControlesBus::CriaColliderNoBotao(Object& o, bool criarMeshCollider) {
    o.setLayer(kClickableLayer);
    if (!o.get<RigidBody>()) {
        o.add<RigidBody>([](RigidBody& body) {
            body.setKinematic(true);
            body.setMass(0.00001f);
        });
    }
    const auto renderer = o.get<Renderer>();
    const MeshPtr mesh = renderer ? renderer->mesh() : nullptr;
    // Without a mesh there is no size to take a shape from, so the part gets the layer and the
    // body but no collider.
    if (!mesh) return;
    if (!criarMeshCollider) {
        const Vec3 size = mesh->bounds().size();
        // Half the longest side, centred on the mesh: a button of 0.04 by 0.02 by 0.01 gets a
        // radius of 0.02. The sphere stands out beyond thin buttons, which makes them easier to
        // hit.
        const float radius = std::max({size.x, size.y, size.z}) / 2;
        if (!o.get<SphereCollider>()) addSphereTrigger(o, radius, mesh->bounds().center());
    } else if (!o.get<MeshCollider>()) {
        o.add<MeshCollider>([&](MeshCollider& collider) {
            // As a trigger the shape can be found by a ray without anything bumping into it.
            collider.setTrigger(true);
            collider.setMesh(makeCollisionMesh(*mesh));
        });
    }
}

} // namespace vantor
