/*
 * Builds two examples, a bus with the older controller and a luggage trailer, from one shared kit.
 * The bus is assembled in steps that depend on each other: the models come first, then the bodies
 * and the rig, then lights, textures, clips and markers, and only then does the controller
 * configure itself. The trailer borrows just the wheels and the wheel radius from the kit.
 */
#include "content/buses/BusExamples.h"

#include "bus/doors/PortasBusNOVO.h"
#include "bus/legacy/QENControlesBusLegacyShader.h"
#include "bus/parts/tempGiraVolante.h"
#include "bus/rig/EstabilizarVeiculo.h"
#include "bus/rig/Trailer.h"
#include "bus/signs/TrocaItinerarioOld.h"
#include "content/buses/model/Solids.h"
#include "content/buses/player/PlayerBus.h"
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "mods/skins/carregaSkinPC.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/WheelCollider.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "platform/vehicle/rig/RigBuilder.h"

namespace vantor {

namespace {

constexpr const char* kTwinCode = "vip2"; ///< Its needles turn between markers, the only kind that the twin moves.

/// The older controller moves no parts, so each is left in its rest look.
void keepRestLooks(const BusChassis& chassis) {
    // Parts that are not seen at rest are destroyed and not hidden, so nothing can bring them back
    // later. Only section 0 is gone through.
    for (const coachwork::BusPart& part : chassis.kit.model().sections[0].parts) {
        if (part.placement == coachwork::Placement::Loose && !part.isSeenAtRest())
            chassis.looseParts[0]->findChild(part.name)->destroyNow();
    }
    // These lookups are used without a check, so the model behind kTwinCode must contain each of
    // these names.
    chassis.root.findDescendant("meshF1")->destroyNow();
    for (const char* light : {"WLL1", "WLL2", "WRR1", "WRR2"}) chassis.root.findDescendant(light)->destroyNow();
}

// Two textures serve all six fields: the panel's atlas also holds the needle, and the trim's atlas
// holds the lenses, the ceiling lamp and the stop request sign.
void giveUnlitTextures(QENControlesBusLegacyShader& twin) {
    twin.imgPainelApagado = busTexture("panel");
    twin.imgPonteirosApagados = twin.imgPainelApagado;
    twin.texLanternasExtApagadas = busTexture("trim");
    twin.texLampadasApagadas = twin.texLanternasExtApagadas;
    twin.imgInteriorApagado = twin.texLanternasExtApagadas;
    twin.imgParadaSolicitadaApagada = twin.texLanternasExtApagadas;
}

void addOlderSignAndLivery(Object& root) {
    TrocaItinerarioOld& sign = root.add<TrocaItinerarioOld>();
    sign.meshsLetreiros = {root.findDescendant("front sign TDE1")->get<Renderer>()};
    // One destination with three phases. Its roller and side pictures stay null.
    sign.destinosLetreiro = {{{busTexture("signs/1"), busTexture("signs/2"), busTexture("signs/3")}}};
    carregaSkinPC& livery = root.add<carregaSkinPC>();
    livery.pecasPraMudarSkin = {root.findDescendant("body SK1")->get<Renderer>()};
    // The names are joined to the bus's code, as in "vip2/skins/default".
    for (const char* name : {"/skins/default", "/skins/branca"})
        livery.texturasEmbutidas.push_back(busTexture(kTwinCode + std::string(name)));
}

void buildTwin(Object& root, const BusKit& kit) {
    auto& twin = root.add<QENControlesBusLegacyShader>();
    twin.scriptCarroTipo = tipoControleCarro::Modular;
    const BusChassis chassis = addBusModels(root, kit);
    keepRestLooks(chassis);
    const ModularRig rig = addModularRig(addBusBodies(chassis, twin));
    // The example starts with its handbrake fully applied.
    rig.driven->data.setAnalogue(InputData::Handbrake, 1);
    EstabilizarVeiculo& stabiliser = root.add<EstabilizarVeiculo>();
    // The last wheel on each side is taken as the rear one, so this relies on the rig listing its
    // wheels from front to back.
    stabiliser.rodaTrazEsq = rig.leftWheels.back();
    stabiliser.rodaTrazDir = rig.rightWheels.back();

    addBusLights(chassis, twin);
    // The smoke is dereferenced here, so the exhaust must have been fitted to the controller by
    // now.
    twin.fumacaEscapamento->object().setActive(false);
    giveUnlitTextures(twin);
    fitBusClips(twin, soundPlanOf(kit.bus()));
    // Set after fitBusClips, so this clip stands whatever that call chose.
    twin.somDasSetas = bankClip("bus/blinker_loop");
    addSteeringAndNeedleMarkers(chassis, twin);
    // Runs once the textures, clips and markers are in place. The steering wheel that the next
    // line uses must be set by then.
    twin.ConfiguraBusaoTemp();
    twin.pecaVolante[Completo]->add<tempGiraVolante>();
    addOlderSignAndLivery(root);
    root.addChild("keypad doors").add<PortasBusNOVO>();
}

void buildTrailer(Object& root, const BusKit& kit) {
    constexpr Vec3 kSize{1.9f, 1.5f, 3.4f};
    constexpr Vec3 kMiddle{0, 1.5f, 0};
    const coachwork::Shape box =
        coachwork::solids::cushion(kSize, 0.14f).moved(kMiddle).painted(0xe9eaec).shadedBelow(0.7f, 1.5f, 0.6f);
    addRenderer(root, box.toMesh(), makeMaterial(Shader::Lit, {}, busTexture("trim")));
    // The collider has the size and middle of the visible box, which reaches from 0.75 to 2.25
    // above the origin.
    addBox(root, kSize, kMiddle);
    root.add<RigidBody>();
    Trailer& trailer = root.add<Trailer>();
    // At 0.8 the centre of mass lies just above the box's underside and well below its middle at
    // 1.5, which makes the trailer harder to tip over.
    trailer.CentroDaGravidade = root.addChild("centre of mass", {0, 0.8f, 0});
    for (float z : {1.0f, -1.0f}) {
        // Both axles copy the first two wheels of the bus, so the trailer gets the same track
        // width; only z differs. Colliders and meshes are appended in step, so one index means the
        // same wheel in both lists.
        for (int side = 0; side < 2; ++side) {
            const coachwork::BusWheel& model = kit.model().sections[0].wheels[side];
            WheelCollider& wheel = root.addChild("wheel", {model.hub.x, model.hub.y + 0.1f, z}).add<WheelCollider>();
            wheel.radius = kit.bus().wheelRadius;
            wheel.springRate = 60000;
            wheel.damperRate = 6000;
            wheel.brakeTorque = 2000;
            trailer.RodasCOLISOR.emplace_back(wheel);
            trailer.RodasMesh.emplace_back(kit.addWheel(root, model, true));
        }
    }
}

} // namespace

void addBusExamples(Object& parent) {
    // The lookup gives null for an unknown code and is dereferenced at once, so the bus of
    // kTwinCode must be among the model files.
    const auto kit = BusKit::of(*findBusDescription(kTwinCode), BusKit::Detail::Full);
    buildTwin(parent.addChild("bus with the older controller"), *kit);
    buildTrailer(parent.addChild("luggage trailer", {0, 0, -9}), *kit);
}

} // namespace vantor
