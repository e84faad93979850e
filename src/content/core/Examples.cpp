/*
 * Registers the exhibits for the core scripts and builds their plots. One plot holds test buttons,
 * the example scripts with a cone as their template, and a clickable generator. The other two
 * share one function template, which makes a minibus lap its plot with a different engine sound
 * class in each. The cone and the generator are modelled here in code, while the minibus comes
 * from the resources.
 */
#include "content/core/Examples.h"

#include "content/maps/scenes/Exhibits.h"
#include "content/sounds/TrafficSounds.h"
#include "core/QENCONTROL.h"
#include "core/examples/CliqueBotao.h"
#include "core/examples/animControllers.h"
#include "core/examples/exemploAsyncQen.h"
#include "core/qenPersistente.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Parts.h"
#include "sound/LappingVehicle.h"
#include "sound/QenSomMotorNovo.h"
#include "world/activation/DistanceSwitches.h"

namespace vantor {
namespace {

constexpr Color kSteel = Color::hex(0x34373b);

MeshPtr trafficCone() {
    MeshBuilder mesh;
    // The colour applies to the shapes added after it, so it is set before each group of shapes
    // and changed between them.
    mesh.color = Color::hex(0xf26a1b);
    mesh.box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f});
    mesh.cylinder({0, 0, 0}, {0, 0.75f, 0}, 0.16f, 0.03f);
    mesh.color = Color::white();
    // The white band stands about 0.005 proud of the cone so that the two surfaces don't coincide.
    // At height 0.35 the cone's radius is 0.16 - 0.13 * 0.35 / 0.75, about 0.099, against 0.104
    // for the band; at 0.5 it is about 0.073 against 0.078.
    mesh.cylinder({0, 0.35f, 0}, {0, 0.5f, 0}, 0.104f, 0.078f, 10, false);
    return mesh.finish();
}

MeshPtr generatorTrailer(Color paint) {
    MeshBuilder mesh;
    mesh.color = paint;
    mesh.roundedBox({0, 1.1f, 0}, {1.3f, 1.2f, 2.4f}, 0.08f);
    mesh.color = kSteel;
    mesh.box({0, 0.46f, 0}, {1.36f, 0.12f, 2.5f});
    mesh.box({0, 0.46f, 1.8f}, {0.1f, 0.1f, 1.2f});
    mesh.cylinder({0, 0, 2.1f}, {0, 0.46f, 2.1f}, 0.04f, 0.04f);
    mesh.cylinder({0.35f, 1.7f, -0.8f}, {0.35f, 2.15f, -0.8f}, 0.06f, 0.06f);
    // Six slats from height 0.95 to 1.45. They are 1.33 wide on a body of 1.3, so each end sticks
    // out by 0.015 and shows as a grille on both sides.
    for (int slat = 0; slat < 6; ++slat) mesh.box({0, 0.95f + 0.1f * float(slat), 0.55f}, {1.33f, 0.04f, 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.color = Color::hex(0x161616);
        // The wheel's centre is as high as its radius, so it just touches the ground. The hub disc
        // below lies 0.005 outside the wheel's face, at 0.885 against 0.88, to stay visible.
        mesh.cylinder({side * 0.68f, 0.34f, -0.2f}, {side * 0.88f, 0.34f, -0.2f}, 0.34f, 0.34f, 16);
        mesh.color = Color::hex(0xc9ccd0);
        mesh.disc({side * 0.885f, 0.34f, -0.2f}, {side, 0, 0}, 0.18f);
    }
    return mesh.finish();
}

Object& addGenerator(Object& parent, Vec3 position, Color paint) {
    Object& trailer = addModel(parent, "Gerador", generatorTrailer(paint), makeMaterial(Shader::Lit)).object();
    trailer.setLocalPosition(position);
    // The box is 1.7 high and centred at 0.85, so it reaches from the ground to the top of the
    // body. The exhaust pipe and the drawbar's end stick out of it.
    addBox(trailer, {1.7f, 1.7f, 2.5f}, {0, 0.85f, 0});
    return trailer;
}

/// Buttons for the scene controller's spare operations, shown while the camera is near the plot.
void addControllerButtons(Object& plot) {
    using Action = void (*)(QENCONTROL&);
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr. The last two ignore their argument, as they call static functions.
    constexpr std::pair<const char*, Action> kButtons[] = {
        {"Sombras", [](QENCONTROL& control) { control.AlteraQualidadeSombras(); }},
        {"Chuva", [](QENCONTROL& control) { control.AtivaDesativaChuva(); }},
        {"PC fraco", [](QENCONTROL& control) { control.PCMtoFraco(); }},
        {"Mod 1", [](QENCONTROL& control) { control.CarregaModNumero("1"); }},
        {"Menu inicial", [](QENCONTROL&) { QENCONTROL::AlternaLevel(); }},
        {"Sair do jogo", [](QENCONTROL&) { QENCONTROL::SairDoJogo(); }},
    };
    Object& canvas = Ui::addCanvas("BotoesDeTeste");
    Object& grid = Ui::addGrid(canvas, "Botoes", 3, Place::at(Anchor::kTop, {0, 170}, {420, 0}));
    // Each button keeps its own copy of the action, since the handler outlives the loop. The scene
    // controller is looked up at the click, so it need not exist yet while the plot is built, but
    // it must by then.
    for (const auto& [text, action] : kButtons)
        Ui::addButton(grid, text, {.text = text, .style = Ui::ButtonStyle::Glass}, Ui::line(),
                      [action = action] { action(*QENCONTROL::instance); });
    canvas.setActive(false);
    // This component sits on the plot and not on the canvas that it switches, so hiding the canvas
    // does not switch off the component too.
    auto& nearby = plot.add<QENAtivaCenarioPerto>();
    nearby.objPraAtivar = canvas;
    nearby.distanciaPraChecar = 1.5f * kExhibitYardSize; // Wherever the plot lies, this reaches the road.
}

void addExamples(Object& parent) {
    addControllerButtons(parent);
    parent.addChild("Persistente").add<qenPersistente>();
    parent.addChild("animControllers").add<animControllers>();

    // The mesh and the material are made once and captured, so all cones from this template share
    // them.
    const TemplatePtr cone = makeTemplate("Cone", [mesh = trafficCone(), material = makeMaterial(Shader::Lit)](
                                                      Object& root) { addRenderer(root, mesh, material); });
    parent.addChild("ExemploAsync", {2, 0, 0}).add<exemploAsyncQen>().refObj = cone;
    parent.addChild("LoadAsync", {6, 0, 0}).add<loadAsync>().refObj = cone;

    addGenerator(parent, {-6, 0, 0}, Color::hex(0xe8b416)).add<CliqueBotao>();
}

/// A minibus that laps its plot to the sound of an `Engine`.
template <class Engine> void addLappingMinibus(Object& plot) {
    constexpr float kRadius = 8;
    auto& laps = plot.addChild("Laps").add<LappingVehicle>();
    Object& minibus = *instantiate(Resources::load<Template>("busExteriors/JPickup"));
    minibus.setParent(laps.object());
    // The minibus is a child of the lapping object and starts one radius to its side, with its own
    // rotation cleared. The distance must match laps.radius.
    minibus.setLocalPosition({-kRadius, 0, 0});
    minibus.setLocalEuler({});
    laps.radius = kRadius;
    for (const char* wheel : {"WLL1", "WRR1", "WLL2", "WRR2"}) laps.wheels.emplace_back(minibus.findDescendant(wheel));
    laps.sound = minibus.add<Engine>([](Engine& made) { fitLorryEngine(made, LappingVehicle::kIdleRpm, false); });
}

} // namespace

void registerCoreExamples() {
    // An alias: loading this name gives the template that is registered as busExteriors/zok,
    // fetched when the callback runs.
    Resources::add<Template>("onibus/zokDesativado", [] { return Resources::load<Template>("busExteriors/zok"); });
    addExhibit("Scripts", addExamples);
    addExhibit("Engine sound", addLappingMinibus<QenSomMotorNovo>);
    addExhibit("Engine sound twin", addLappingMinibus<QenSomMotorNovoBKP>);
}

} // namespace vantor
