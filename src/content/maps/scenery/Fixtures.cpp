#include "content/maps/scenery/Fixtures.h"

#include "content/maps/scenery/Site.h"
#include "content/sounds/Clips.h"
#include "core/QENCONTROL.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Resources.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "world/activation/Chances.h"
#include "world/activation/DistanceSwitches.h"
#include "world/activation/InstanciaObjAsync.h"
#include "world/activation/SettingSwitches.h"
#include "world/props/SomTerminal.h"
#include "world/props/StopPosters.h"
#include "world/signs/PlacaEletronicaQenPDP.h"

namespace vantor {
namespace {

constexpr float kReadableWithin = 160;

MeshPtr posterMesh() {
    MeshBuilder mesh;
    mesh.quad({0.58f, -0.87f, 0}, {0.58f, 0.87f, 0}, {-0.58f, 0.87f, 0}, {-0.58f, -0.87f, 0});
    return mesh.finish();
}

MeshPtr messageCells(int rows, int columns) {
    const Vec2 cell(0.46f, 0.66f);
    MeshBuilder mesh;
    for (int b = 0; b < rows * columns; ++b) {
        const Vec3 topLeft((columns / 2.0f - b % columns) * cell.x, (rows / 2.0f - b / columns) * cell.y, 0);
        const Vec3 right = -kRight * cell.x;
        const Vec3 down = -kUp * cell.y;
        const auto marks = PlacaEletronicaQenPDP::cornerMarks(b);
        addQuad(mesh, {topLeft + down, topLeft, topLeft + right, topLeft + right + down},
                {marks[2], marks[0], marks[1], marks[3]}, {});
    }
    return mesh.finish();
}

} // namespace

void Fixtures::poster(Object& object) {
    const MaterialPtr material = makeMaterial(Shader::SelfLit, Color::grey(0.85f), sceneryTexture("posters/0"));
    addRenderer(object, Resources::cached<Mesh>("scenery/poster", posterMesh), material).maxDistance = kReadableWithin;
    object.add<scriptTrocaTexPonto>();
}

void Fixtures::loudspeakers(Object& object) {
    auto& source = object.add<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = 25;
    source.maxDistance = 160;
    object.add<SomTerminal>().sons = terminalAnnouncements();
    addLoopAt(object, "ambience/terminal", {}, 30, 0.6f);
}

void Fixtures::clock(Object& object) {
    MeshBuilder housing;
    housing.color = Color::grey(0.12f);
    housing.uvArea = plainArea();
    housing.box({0, 0, -0.12f}, {1.9f, 0.75f, 0.2f});
    addRenderer(object, housing.finish(), sceneryMaterial(Layer::Props));
    Object& face = object.addChild("Face", {}, {0, 180, 0});
    face.setTag(QENCONTROL::kStreetClockTag);
    face.add<DotMatrix>([](DotMatrix& display) { display.size = {1.7f, 0.55f}; });
}

void Fixtures::idlingBus(Object& object) {
    addLoopAt(object, "traffic/bus_idle", {}, 8, 0.6f).object().add<AtivaDesativaSomIdleEstacionado>();
}

void Fixtures::smoke(Object& object) {
    object.add<SchornsteinRauch>();
    object.add<QenDestroyParticulas>();
    Object& plume = object.addChild("Plume", {}, {-90, 0, 0});
    auto& puffs = plume.add<ParticleSystem>();
    puffs.setMaterial(makeMaterial(Shader::Blended, Color::white(), sceneryTexture("puff")));
    puffs.rate = 2;
    puffs.lifetime = 9;
    puffs.speed = 2.2f;
    puffs.acceleration = {0.35f, 0, 0.1f};
    puffs.startSize = 2;
    puffs.endSize = 9;
    puffs.startColor = Color::grey(0.9f).withAlpha(0.7f);
    auto& nearby = object.add<AtivaDesativaFilhoLonge>();
    nearby.filhoPraDesativar = plume;
    nearby.distanciaPraMostrar = 700;
}

void Fixtures::brokenBus(Object& object) {
    Object& bus = object.addChild("BrokenBus");
    bus.add<InstanciaObjAsync>().resourcePath = "scenery/broken-bus";
    auto& chance = object.add<QenBusaoQuebrado>();
    chance.objPraAtivar = bus;
    chance.chanceDeAparecerEm100 = 20;
}

void Fixtures::messageSign(Object& object, const std::string& text) {
    auto& sign = object.add<PlacaEletronicaQenPDP>();
    sign.MessageText = text;
    sign.ScreenDisplayTime = 2.5f;
    addRenderer(object, messageCells(sign.panelRows, sign.panelColumns),
                makeMaterial(Shader::Unlit, Color::white(), sceneryTexture("message-font")));
}

void Fixtures::ambience(Object& object, const std::string& clipName, float reach) {
    object.add<DesativaSomCenario>();
    AudioSource& source = addLoopAt(object, clipName, {}, reach, 0.35f);
    source.dopplerLevel = 0;
    auto& nearby = object.add<QENAtivaCenarioPerto>();
    nearby.objPraAtivar = source.object();
    nearby.distanciaPraChecar = 6 * reach;
}

Object& Fixtures::rotor(Object& object, const MeshPtr& mesh) {
    return addModel(object, "Rotor", mesh, sceneryMaterial(Layer::Props)).object();
}

} // namespace vantor
