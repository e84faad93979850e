/*
 * Fills an object that already stands in its place with the renderers, colliders, sounds and
 * switching components that a live piece of scenery needs. Trees and the broken bus come from
 * templates, which `registerTemplates` stores under path names, so it must run before a fixture
 * that loads or names one of those paths. Components that switch something off sit on the object
 * passed in or beside the sound, while what they switch is usually a child. The beach umbrella
 * differs: it yields a bare mesh and touches no object.
 */
#include "content/maps/scenery/Fixtures.h"

#include "content/maps/scenery/Plants.h"
#include "content/sounds/Clips.h"
#include "core/QENCONTROL.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Resources.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "world/activation/Chances.h"
#include "world/activation/DistanceSwitches.h"
#include "world/activation/InstanciaObjAsync.h"
#include "world/activation/SettingSwitches.h"
#include "world/props/SomTerminal.h"
#include "world/props/StopPosters.h"
#include "world/props/TreePlacers.h"
#include "world/signs/PlacaEletronicaQenPDP.h"

namespace vantor {
namespace {

// Greatest distance at which a poster is still drawn.
constexpr float kReadableWithin = 160;
constexpr const char* kBlossomTemplate = "scenery/blossom-tree";
constexpr const char* kBrokenBusTemplate = "scenery/broken-bus";

// The quad is 1.16 wide and 1.74 high, centred on the origin. It starts at +x because that is the
// left side for someone looking at the face that points along +z. `poster` caches it under one key
// for all textures, so nothing in it may depend on the picture.
MeshPtr posterMesh() {
    MeshBuilder mesh;
    mesh.quad({0.58f, -0.87f, 0}, {0.58f, 0.87f, 0}, {-0.58f, 0.87f, 0}, {-0.58f, -0.87f, 0});
    return mesh.finish();
}

// Lays one quad per character cell, row by row from the top left as a reader sees it. With 2 rows
// and 3 columns, cell 4 is column 1 of row 1, so its top left corner is at x = (1.5 - 1) * 0.46 =
// 0.23 and y = 0.
MeshPtr messageCells(int rows, int columns) {
    const Vec2 cell(0.46f, 0.66f);
    MeshBuilder mesh;
    for (int b = 0; b < rows * columns; ++b) {
        const Vec3 topLeft((columns / 2.0f - b % columns) * cell.x, (rows / 2.0f - b / columns) * cell.y, 0);
        const Vec3 right = -kRight * cell.x;
        const Vec3 down = -kUp * cell.y;
        // The marks come as top left, top right, bottom left, bottom right, but the quad runs from
        // bottom left over the top to bottom right, hence the order 2, 0, 1, 3.
        const auto marks = PlacaEletronicaQenPDP::cornerMarks(b);
        addQuad(mesh, {topLeft + down, topLeft, topLeft + right, topLeft + right + down},
                {marks[2], marks[0], marks[1], marks[3]}, {});
    }
    return mesh.finish();
}

// The child is turned by 90 degrees to stand its z axis upright. `scale` changes speed and puff
// size but not rate, lifetime or drift, so a small plume is blown sideways as strongly as a big
// one. A rate of 2 over a lifetime of 9 keeps about 18 puffs alive. The plume is returned so that
// the caller can switch it.
Object& addPlume(Object& object, float scale) {
    object.add<QenDestroyParticulas>();
    Object& plume = object.addChild("Plume", {}, {-90, 0, 0});
    auto& puffs = plume.add<ParticleSystem>();
    puffs.setMaterial(makeMaterial(Shader::Blended, Color::white(), sceneryTexture("puff")));
    puffs.rate = 2;
    puffs.lifetime = 9;
    puffs.speed = 2.2f * scale;
    puffs.acceleration = {0.35f, 0, 0.1f};
    puffs.startSize = 2 * scale;
    puffs.endSize = 9 * scale;
    puffs.startColor = Color::grey(0.9f).withAlpha(0.7f);
    return plume;
}

// Shared by the flat trees, the modelled ones and their trunks, so that a swap changes neither
// size nor collider.
constexpr float kGardenTreeHeight = 9;

/// What stops the bus of a tree that stands on its own object.
void addTrunk(Object& tree, float height) {
    // Solid only up to the fork, so the crown stops nothing. Half that height as centre puts the
    // capsule's foot at the tree's origin.
    const float trunk = forkHeight(height);
    auto& collider = tree.add<CapsuleCollider>();
    collider.setSize(trunkRadius(height), trunk);
    collider.setCenter(kUp * (trunk / 2));
}

// Seeding with the plant's own number gives the same tree on each run.
TemplatePtr treeTemplate(Atlas::Plant leaves) {
    Rng rng(static_cast<int>(leaves));
    MeshBuilder tree;
    // Two crowns in one make it fuller than a street tree.
    for (const float spread : {1.1f, 0.8f})
        addLeafyTree(tree, rng, {}, kGardenTreeHeight, kGardenTreeHeight * spread, leaves, Color::white());
    // The mesh is finished before the lambda is made, so running the lambda shares it instead of
    // building it again.
    return makeTemplate("Tree", [mesh = tree.finish()](Object& root) {
        addRenderer(root, mesh, sceneryMaterial(Layer::Plants));
        addTrunk(root, kGardenTreeHeight);
    });
}

// The box reaches from 0.2 to 3.6 above the ground and 6.5 to either end, so the engine's plume
// starts at the rear face. At scale 0.4 its puffs grow from 0.8 to 3.6.
TemplatePtr brokenBusTemplate() {
    return makeTemplate("BrokenBus", [](Object& root) {
        instantiateUnder(Resources::load<Template>("busExteriors/PAR1200"), root);
        addBox(root, {2.6f, 3.4f, 13}, {0, 1.9f, 0});
        addPlume(root.addChild("Engine", {0, 1.2f, -6.5f}), 0.4f);
    });
}

} // namespace

void Fixtures::registerTemplates() {
    Resources::add<Template>(kTreeTemplate, [] { return treeTemplate(Atlas::Plant::Leaves); });
    Resources::add<Template>(kBlossomTemplate, [] { return treeTemplate(Atlas::Plant::Blossom); });
    Resources::add<Template>(kBrokenBusTemplate, brokenBusTemplate);
}

// The upgrader gets one list of templates per tag: `arvores1Medias` for round trees and
// `arvores2Medias` for blossoming ones. The tags set below must keep matching these lists.
void Fixtures::gardenTrees(Object& object) {
    auto& upgrader = object.addChild("Upgrader").add<QenArvoreSubstituidor>();
    upgrader.arvores1Medias = {Resources::load<Template>(kTreeTemplate)};
    upgrader.arvores2Medias = {Resources::load<Template>(kBlossomTemplate)};
    for (int i = -2; i <= 2; ++i) {
        // Comparing with 0 matters for negative numbers: -1 % 2 is -1, not 1. The trees at -27 and
        // 27 blossom, those at -54, 0 and 54 don't.
        const bool blossom = i % 2 != 0;
        MeshBuilder flat;
        addFlatPlant(flat, {}, blossom ? Atlas::Plant::YellowTree : Atlas::Plant::RoundTree, {10, kGardenTreeHeight},
                     0.5f, Color::white(), 3);
        Object& tree = object.addChild("FlatTree", {i * 27.0f, 0, 0});
        tree.setTag(blossom ? "Arvores2Medias" : "Arvores1Medias");
        addRenderer(tree, flat.finish(), sceneryMaterial(Layer::Plants));
        addTrunk(tree, kGardenTreeHeight);
    }
}

// The material is made per poster because the texture differs, while the mesh is shared.
void Fixtures::poster(Object& object, const std::string& texture) {
    const MaterialPtr material = makeMaterial(Shader::SelfLit, Color::grey(0.85f), sceneryTexture(texture));
    addRenderer(object, Resources::cached<Mesh>("scenery/poster", posterMesh), material).maxDistance = kReadableWithin;
}

// Shows the first poster to begin with. The renderer is there before the component that changes
// its texture is added.
void Fixtures::stopPoster(Object& object) {
    poster(object, "posters/0");
    object.add<scriptTrocaTexPonto>();
}

// Two separate sounds: this source serves the announcements and gets no clip here, since
// `SomTerminal` holds the list, while the terminal's background noise is a loop of its own.
void Fixtures::loudspeakers(Object& object) {
    auto& source = object.add<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = 25;
    source.maxDistance = 160;
    object.add<SomTerminal>().sons = terminalAnnouncements();
    addLoopAt(object, "ambience/terminal", {}, 30, 0.6f);
}

void Fixtures::clock(Object& object) {
    // The housing's front lies at z = -0.12 + 0.1 = -0.02, just behind the face at z = 0. A deeper
    // housing has to move back by half of what it gains, or it covers the display.
    constexpr Vec3 kHousingCentre{0, 0, -0.12f};
    constexpr Vec3 kHousingSize{1.9f, 0.75f, 0.2f};
    MeshBuilder housing;
    housing.color = Color::grey(0.12f);
    housing.uvArea = plainArea();
    housing.box(kHousingCentre, kHousingSize);
    addRenderer(object, housing.finish(), sceneryMaterial(Layer::Props));
    // Solid, so that the chase camera stops short of it.
    addBox(object, kHousingSize, kHousingCentre);
    Object& face = object.addChild("Face", {}, {0, 180, 0});
    face.setTag(QENCONTROL::kStreetClockTag);
    face.add<DotMatrix>([](DotMatrix& display) { display.size = {1.7f, 0.55f}; });
}

// The switching component goes on the object that holds the loop's source, which need not be
// `object` itself.
void Fixtures::idlingBus(Object& object) {
    addLoopAt(object, "traffic/bus_idle", {}, 8, 0.6f).object().add<AtivaDesativaSomIdleEstacionado>();
}

// The distance check sits on the parent, so it keeps running while the plume is switched off.
void Fixtures::smoke(Object& object) {
    object.add<SchornsteinRauch>();
    Object& plume = addPlume(object, 1);
    auto& nearby = object.add<AtivaDesativaFilhoLonge>();
    nearby.filhoPraDesativar = plume;
    nearby.distanciaPraMostrar = 700;
}

// The child is only a holder with a loader that knows the template's path. The chance, 20 in 100,
// is kept on the parent, outside what it activates.
void Fixtures::brokenBus(Object& object) {
    Object& bus = object.addChild("BrokenBus");
    bus.add<InstanciaObjAsync>().resourcePath = kBrokenBusTemplate;
    auto& chance = object.add<QenBusaoQuebrado>();
    chance.objPraAtivar = bus;
    chance.chanceDeAparecerEm100 = 20;
}

// The component is added first because its row and column counts set the size of the mesh. Cells
// and component must agree on them, as both number the cells in the same way.
void Fixtures::messageSign(Object& object, const std::string& text) {
    auto& sign = object.add<PlacaEletronicaQenPDP>();
    sign.MessageText = text;
    sign.ScreenDisplayTime = 2.5f;
    addRenderer(object, messageCells(sign.panelRows, sign.panelColumns),
                makeMaterial(Shader::Unlit, Color::white(), sceneryTexture("message-font")));
}

// The watcher stays on `object` and switches the object of the source. Its distance grows with the
// reach: a reach of 30 gives 180. Without Doppler the pitch stays steady as the listener drives
// by.
void Fixtures::ambience(Object& object, const std::string& clipName, float reach) {
    object.add<DesativaSomCenario>();
    AudioSource& source = addLoopAt(object, clipName, {}, reach, 0.35f);
    source.dopplerLevel = 0;
    auto& nearby = object.add<QENAtivaCenarioPerto>();
    nearby.objPraAtivar = source.object();
    nearby.distanciaPraChecar = 6 * reach;
}

// Colour and texture area are settings of the builder that hold for the shapes after them, so each
// is set before its shape. The draws from `rng` go lounger colour, lounger angle, canopy colour;
// another order changes the result for the same seed.
MeshPtr Fixtures::beachUmbrella(Rng& rng) {
    MeshBuilder mesh;
    mesh.uvArea = plainArea();
    mesh.color = Color::white();
    using namespace Umbrella;
    mesh.cylinder({0, kFoot, 0}, {0, kTop, 0}, kRadius, kRadius * 0.75f, 4, false);
    mesh.color = Color::hex(rng.pick(kHolidayColors));
    mesh.box({0.8f, 0.15f, -0.6f}, {0.7f, 0.12f, 1.7f}, fromEuler({-10, rng.range(-25.0f, 25.0f), 0}));
    mesh.uvArea = Atlas::areaOf(Atlas::Prop::Awning);
    mesh.color = Color::hex(rng.pick(kHolidayColors));
    mesh.cylinder(kCanopyRim, kCanopyTip, kCanopyRadius, kTipRadius, 8);
    return mesh.finish();
}

void Fixtures::umbrellaSpots(Object& object, std::vector<BeachUmbrellaSpots::Place> places) {
    object.add<BeachUmbrellaSpots>().places = std::move(places);
}

// Gives the child, not `object`, so that a component added to it turns the mesh alone and leaves
// the fixture's own placement as it is.
Object& Fixtures::rotor(Object& object, const MeshPtr& mesh) {
    return addModel(object, "Rotor", mesh, sceneryMaterial(Layer::Props)).object();
}

} // namespace vantor
