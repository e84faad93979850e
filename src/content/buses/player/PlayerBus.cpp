/*
 * Assembles the player's bus on a root object from a kit. buildPlayerBus adds the controller, has
 * the chassis made, and then runs the steps in turn; they find chassis objects by name or index,
 * hang components on them and fill in the controller's fields. Sounds, cockpit, signs, part
 * bindings and livery are done here, the other steps elsewhere. A step may rely on what an earlier
 * one left in the controller or under the root, so keep the order.
 */
#include "content/buses/player/PlayerBus.h"

#include "bus/QENControlesBus.h"
#include "bus/parts/QENLigaVentoinhaMotor.h"
#include "bus/parts/QenDotMatrix.h"
#include "bus/parts/triggerSanfona.h"
#include "bus/signs/TrocaItinerario.h"
#include "content/buses/BusMirrors.h"
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "mods/skins/carregaSkin.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/ui/dotmatrix/DotMatrix.h"

namespace vantor {

namespace {

void addSounds(const BusChassis& chassis, QENControlesBus& controller) {
    const BusDescription& bus = chassis.bus();
    const BusSoundPlan plan = soundPlanOf(bus);
    fitBusSounds(controller, plan);
    AudioSource& fan = addLoopAt(chassis.root, "bus/cooling_fan", plan.enginePosition, 4, 0.5f);
    chassis.root.add<QENLigaVentoinhaMotor>().ventoinha = fan;
    // A bus of one section has no joint, so it ends here with its engine sounds and fan. Otherwise
    // the scrape sits at skirt height below the joint.
    if (bus.sectionCount() == 1) return;
    Object& underJoint = chassis.root.addChild("bellows underside", {0, bus.body.skirt, bus.z(bus.body.jointAt)});
    triggerSanfona& scrape = underJoint.add<triggerSanfona>();
    scrape.scriptQenCtrlBus = controller;
    scrape.ASsomSanfonaRaspando = addLoopAt(underJoint, "bus/bellows_scrape", {}, 6, 0);
}

void addClimate(const BusChassis& chassis, QENControlesBus& controller) {
    controller.temArCondicionado = true;
    // Both lamps must exist among the front section's loose parts on a bus with air conditioning,
    // as they are used at once without a check. They start hidden.
    controller.objLuzArCondicionadoLigado = chassis.looseParts[0]->findChild("climate on lamp");
    controller.objLuzArCondicionadoVentilador = chassis.looseParts[0]->findChild("climate fan lamp");
    controller.objLuzArCondicionadoLigado->setActive(false);
    controller.objLuzArCondicionadoVentilador->setActive(false);

    Object& holder = addChildAt(chassis.root, "climate display", chassis.kit.model().climateDisplay);
    QenDotMatrix& display = holder.add<QenDotMatrix>();
    display.scriptCtrlsBus = controller;
    display.objMatrixAr = holder.addChild("dots");
    display.scriptMatrixAr = display.objMatrixAr->add<DotMatrix>();
    display.scriptMatrixAr->letters = 2;
    display.scriptMatrixAr->size = {0.075f, 0.046f};
    display.scriptMatrixAr->litColor = Color::hex(0x5fd8ff);
}

void addCockpit(const BusChassis& chassis, QENControlesBus& controller) {
    const BusDescription& bus = chassis.bus();
    const coachwork::BusModel& model = chassis.kit.model();
    for (const coachwork::Spot& view : model.dashboardViews) {
        controller.posicaoCamBotoesPainel.emplace_back(addChildAt(chassis.root, "dashboard view", view));
    }
    // This copies what imgPainelAceso holds now, so the lit panel image has to be set before this
    // step.
    controller.texBotoesCambio = controller.imgPainelAceso;
    controller.temMultiplex = bus.cab.multiplex;
    if (bus.cab.multiplex) {
        controller.texMultiplexApagado = busTexture("multiplexOff");
        controller.texMultiplexAceso = busTexture("multiplexIdle");
        controller.texMultiplexAtivo = busTexture("multiplexActive");
    }
    // The camera hangs on the last body. On an articulated bus it therefore follows the rear
    // section, and on a bus of one section it sits on the root.
    if (bus.cab.reverseCamera) {
        controller.camEspRe = addChildAt(*chassis.bodies.back(), "reversing camera", model.reverseCamera);
        addMirrorCamera(*controller.camEspRe, BusMirror::Reverse);
        controller.matEspelhoCamRe = mirrorMaterial(BusMirror::Reverse);
    }
    if (bus.airConditioning) addClimate(chassis, controller);
}

/// The kinds of sign that have no part code.
void addSigns(const BusChassis& chassis) {
    TrocaItinerario& signs = chassis.root.add<TrocaItinerario>();
    // Looks for a sign among the front section's loose parts and records whether the bus has it.
    // If it is missing, the flag becomes false and the mesh list is left alone, so one list of
    // names serves all buses.
    const auto bind = [&](const char* name, bool& used, TrocaItinerario::Meshes& meshes) {
        const auto part = chassis.looseParts[0]->findChild(name);
        used = bool(part);
        if (part) meshes = {part->get<Renderer>()};
    };
    bind("side roller", signs.usarLetreiroLonaInteiro, signs.meshsLetreirosLonasInteiros);
    bind("route card", signs.usarCapelinhaPVC, signs.meshsCapelinhasPVC);
    bind("destination plate 1", signs.usarPlaca1, signs.meshsPlacas1);
    bind("destination plate 2", signs.usarPlaca2, signs.meshsPlacas2);
    bind("destination plate 3", signs.usarPlaca3, signs.meshsPlacas3);
}

/// The part codes cannot tell which section a surface is on.
void addLivery(const BusChassis& chassis) {
    carregaSkin& livery = chassis.root.add<carregaSkin>();
    livery.usarTrailer1 = chassis.bodies.size() > 1;
    for (const auto& renderer : chassis.root.getAllInChildren<Renderer>()) {
        if (!contains(renderer->object().name(), "SK1")) continue;
        // The flag is tested first, so bodies[1] is not touched on a bus of one section, and its
        // whole livery goes into pecasPraMudarSkin. With two sections, the parts under the second
        // body go into the T1 list.
        const bool rear = livery.usarTrailer1 && renderer->object().isUnder(*chassis.bodies[1]);
        (rear ? livery.pecasPraMudarSkinT1 : livery.pecasPraMudarSkin).push_back(renderer);
    }
}

void bindParts(const BusChassis& chassis, QENControlesBus& controller) {
    // Gives null for an axle that the bus lacks: with two pivots on a side, index 2 yields null
    // for the third wheel.
    const auto pivot = [](const std::vector<Ref<Object>>& side, size_t axle) {
        return axle < side.size() ? side[axle] : nullptr;
    };
    controller.parentRodaE1 = pivot(chassis.leftPivots, 0);
    controller.parentRodaE2 = pivot(chassis.leftPivots, 1);
    controller.parentRodaE3 = pivot(chassis.leftPivots, 2);
    controller.parentRodaD1 = pivot(chassis.rightPivots, 0);
    controller.parentRodaD2 = pivot(chassis.rightPivots, 1);
    controller.parentRodaD3 = pivot(chassis.rightPivots, 2);
    // Set before ConfiguraBusaoTemp is called, together with the wheel pivots above, so that the
    // call finds the controller with these fields filled.
    controller.meshRootPrasCamadas = chassis.root.findChild("meshes");
    controller.ConfiguraBusaoTemp();
    // A button can be animated only if it has both an "on" and an "off" part. With just one of
    // them, the flag is false.
    for (const auto& row : controller.twoStateButtons()) row.button.animar = row.button.on && row.button.off;
    show(controller.rendererTelaCameraRe, false);
    chassis.root.findDescendant("meshF1")->setActive(false);
}

} // namespace

// The minibus test comes first, so a minibus that is also marked as a coach still sounds like a
// minibus. The engine is placed 1.2 from the end that holds it: with a rear engine and a length of
// 12, bus.z is given 12 - 1.2 = 10.8.
BusSoundPlan soundPlanOf(const BusDescription& bus) {
    const char* engine = bus.isMinibus() ? "minibus" : bus.coach ? "coach" : "city";
    return {engine, {0, 0.9f, bus.z(bus.body.frontEngine ? 1.2f : bus.body.length - 1.2f)}, panelAtlas::kDialTopRpm};
}

void buildPlayerBus(Object& root, const BusKit& kit) {
    root.setTag("Player");
    QENControlesBus& controller = root.add<QENControlesBus>();
    controller.temNovaSuspensao = true;
    controller.maxSpeedToComplain = kit.bus().coach ? 105 : 70;

    // The remaining steps work on the bodies, loose parts and pivots collected here, so the models
    // come before all of them.
    const BusChassis chassis = addBusModels(root, kit);
    addBusRigs(chassis, controller);
    addBusLights(chassis, controller);
    addDriverView(chassis, controller);
    addDoorsAndPlaces(chassis, controller);
    addCockpit(chassis, controller);
    addSounds(chassis, controller);
    addSigns(chassis);
    bindParts(chassis, controller);
    // The livery goes last because it searches the whole root for renderers, including those that
    // earlier steps added.
    addLivery(chassis);
}

} // namespace vantor
