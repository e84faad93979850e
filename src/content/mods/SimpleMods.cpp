/*
 * Registers the rig template "BUSBASETESTE" and the scene "ModMapa1", each with a builder function
 * of its own that puts together a bare base for a mod.
 */
#include "content/mods/SimpleMods.h"

#include "bus/QENControlesBus.h"
#include "content/maps/scenes/DrivingScene.h"
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "mods/obj/VeiculoSimples.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "world/tiles/GerenciaModMapa1.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {
namespace {

// Unlike a base bus, this rig gets no sections, wheels or lamps: one box, one body, an engine
// sound and the anchors for the views.
void buildObjBusRig(Object& root) {
    constexpr float kMass = 8000;
    root.setTag("Player");
    addBox(root, Vec3(1));
    auto& body = root.add<RigidBody>();
    auto& engine = root.add<AudioSource>();
    engine.clip = bankClip("engine/city/high_outside");
    engine.loop = engine.playOnEnable = true;
    // The loop plays from the start but at pitch 0, so the engine is not heard until the pitch is
    // raised.
    engine.pitch = 0;
    root.add<VeiculoSimples>().pesoVeiculo = kMass;
    addImpactSounds(root);

    Object& views = root.addChild("CamPos");
    views.addChild("Tras", {0, 2.2f, -3});
    auto& controller = root.add<QENControlesBus>();
    controller.ehMod = true;
    controller.corpoRigido = body;
    // The driver's eye is 0.6 to the left, 2 up and 2.9 ahead of the origin.
    controller.posicaoCamF1 = views.addChild("CabecaMotorista", {-0.6f, 2.0f, 2.9f}).addChild("Motorista");
}

void buildMapModScene() {
    addDrivingScene();
    Object& tiles = Object::create("GerenciaTiles");
    // The flag is set before GerenciaModMapa1 joins the same object.
    tiles.add<GerenciaTiles>().ehModMapa = true;
    tiles.add<GerenciaModMapa1>();
}

} // namespace

void registerSimpleMods() {
    Resources::add<Template>("BUSBASETESTE", [] { return makeTemplate("BUSBASETESTE", buildObjBusRig); });
    Scenes::add("ModMapa1", buildMapModScene);
}

} // namespace vantor
