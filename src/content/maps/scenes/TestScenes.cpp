/*
 * Registers two test scenes and fills the exhibit yard with plots that show components at work.
 * Each `show` function gets its plot's object and adds blocks, gates or screens as children, with
 * the components that act on them. Nothing is built at registration: the functions are only
 * stored, and run when the yard is placed. The gate plots lead to the two scenes or reload the
 * current one.
 */
#include "content/maps/scenes/TestScenes.h"

#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Site.h"
#include "content/maps/scenes/Exhibits.h"
#include "content/maps/scenes/SimpleShapes.h"
#include "mods/EntryPointMarkers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/spline/Spline.h"
#include "traffic/Markers.h"
#include "world/activation/Chances.h"
#include "world/activation/DistanceSwitches.h"
#include "world/activation/InstanciaObjAsync.h"
#include "world/activation/SettingSwitches.h"
#include "world/activation/TriggerSwitches.h"
#include "world/props/AnimatedTextures.h"
#include "world/props/Clouds.h"
#include "world/props/Markers.h"
#include "world/props/TreePlacers.h"
#include "world/props/TurningWheels.h"
#include "world/splines/QenSplineColocaTrafego.h"
#include "world/splines/QenStaticBatching.h"
#include "world/tiles/MapLoaders.h"
#include "world/weather/WetSurfaces.h"

namespace vantor {
namespace {

constexpr Color kRed = Color::hex(0xd8483c);
constexpr Color kGreen = Color::hex(0x38b868);
constexpr Color kBlue = Color::hex(0x2f8fd8);
constexpr Color kYellow = Color::hex(0xf7c52e);

/// Leaves for another scene when the bus drives through.
class SceneGate : public Component {
public:
    // Set after the component is added; it is read only when something enters, so it has to be
    // filled in before then.
    std::string scene;

private:
    void onTriggerEnter(Collider& other) override {
        // The trigger must be on the same object as this component, as `addGate` leaves it.
        // Colliders whose object lacks the tag pass without effect.
        if (other.object().hasTag("Player")) Scenes::load(scene);
    }
};

// With its middle at 1 and a size of 2, the block stands on the ground.
Object& addBlock(Object& parent, float x, Color color) {
    return addPlainBox(parent, "Block", {x, 1, 0}, Vec3(2), color);
}

// The first two switches sit on the plot and act on separate blocks, so hiding a block does not
// touch the object that has to show it again. The tree has a child of its own, which gives it its
// place.
void showDistanceSwitches(Object& plot) {
    constexpr float kReach = 60;
    auto& quick = plot.add<QENAtivaCenarioPerto>();
    quick.objPraAtivar = addBlock(plot, -8, kRed);
    quick.distanciaPraChecar = kReach;
    auto& slow = plot.add<AtivaDesativaFilhoLonge>();
    slow.filhoPraDesativar = addBlock(plot, -4, kYellow);
    slow.distanciaPraMostrar = kReach;
    auto& deferred = plot.addChild("DeferredTree", {4, 0, 0}).add<InstanciaObjAsync>();
    deferred.resourcePath = Fixtures::kTreeTemplate;
    deferred.minDistFromCamera = kReach;
}

void showTriggerSwitches(Object& plot) {
    addGate(plot, {-6, 0, 4}, kRed).add<QENBlocos>().objetoPraAtivarOuDesativar = addBlock(plot, 2, kRed);
    Object& sphere = plot.addChild("Sphere");
    // With a radius of 30 the sphere reaches past its plot of 24, so rays cast in neighbouring
    // plots would hit it on an ordinary layer.
    sphere.setLayer(kIgnoreRaysLayer);
    auto& around = sphere.add<AtivaDesativaObjetoViaTrigger>();
    around.distanciaPraChecar = 30;
    // The radius is read from the component, so the distance it checks and the trigger's size
    // can't drift apart.
    around.c = addSphereTrigger(sphere, around.distanciaPraChecar);
    around.objPraDesativar = addBlock(plot, 7, kGreen);
    // Hidden from the start, unlike the gate's red block.
    around.objPraDesativar->setActive(false);
}

void showChances(Object& plot) {
    // Places blocks at -9, -6, -3, 0, 3 and 6. Each has its own component, so each takes its
    // chance apart from the others.
    for (float x = -9; x < 7; x += 3) addBlock(plot, x, kBlue).add<desativaAleatoriamente>();
    addBlock(plot, 9, kYellow).add<ApareceDeVezEmNunca>();
    addPlainBox(plot, "RealLightsOnly", {0, 1, -5}, Vec3(2), kRed).add<desativaSeNaoTemRealtimeLights>();
}

void showAnimatedTextures(Object& plot) {
    const auto addScreen = [&](float x, const char* texture) {
        Object& screen = plot.addChild("Screen", {x, 3, 0});
        screen.setLocalScale(Vec3(3.4f));
        Fixtures::poster(screen, texture);
        // Relies on the poster's renderer being on the screen object itself, since both uses below
        // go through it.
        return screen.get<Renderer>();
    };
    addScreen(-4, "posters/2")->object().add<ScrollUV_Clouds>().horizontalScrollSpeed = 0;
    auto& flipbook = plot.add<TileTexture>();
    // The flipbook gets the very material that the screen draws with, not a copy, so a texture set
    // on it shows up there.
    flipbook.mat = addScreen(4, "posters/0")->sharedMaterial();
    flipbook.speed = 1;
    for (int i = 0; i < Atlas::kPosters; ++i)
        flipbook.texture.push_back(sceneryTexture("posters/" + std::to_string(i)));
}

void showSpline(Object& plot) {
    constexpr int kSlices = 12;
    MeshBuilder kerb;
    kerb.uvArea = Atlas::areaOf(Atlas::Prop::Stripes);
    // Twelve slices of 1 m instead of one long box, because a mesh can bend only where it has
    // vertices.
    for (int i = 0; i < kSlices; ++i) kerb.box({0, 0.3f, float(i)}, {0.8f, 0.6f, 1});
    auto& spline = plot.add<Spline>();
    for (int i = 0; i < 4; ++i) {
        // The nodes zigzag: (-9, -4), (-3, 4), (3, -4) and (9, 4). Each is paired with a point 3 m
        // to its right, so the curve passes all of them in the same direction.
        const Vec3 node(i * 6 - 9, 0, i % 2 ? 4 : -4);
        spline.addNode({node, node + kRight * 3.0f});
    }
    auto& layer = plot.add<QenSplineColocaTrafego>();
    layer.mesh = kerb.finish();
    layer.material = sceneryMaterial(Layer::Props);
    for (float x = -9; x < 10; x += 3) addPlainBox(plot, "Bollard", {x, 0.5f, -9}, {0.3f, 1, 0.3f}, kYellow);
    // Called last, when the bollards are already children of the plot; any added later would not
    // exist yet for this call.
    plot.add<QenStaticBatching>().BatchaJa();
}

void showClouds(Object& plot) {
    const TemplatePtr cloud = makeTemplate("Cloud", [](Object& root) {
        auto& puffs = root.add<ParticleSystem>();
        puffs.setMaterial(makeMaterial(Shader::UnlitBlended, Color::white(), sceneryTexture("puff")));
        // One puff every two seconds, each living for ten, keeps about five alive in a cloud.
        puffs.rate = 0.5f;
        puffs.lifetime = 10;
        puffs.speed = 0;
        puffs.startColor = Color::white().withAlpha(0.5f);
        // At full size a cloud is wider than anyone can see.
        root.setLocalScale(Vec3(0.015f));
        root.add<cloud_self>().speed = 0.01f;
    });
    // Half of the 60 m extent back on both axes, so a cluster measured from this corner is centred
    // over the plot.
    auto& cluster = plot.addChild("Cluster", {-30, 25, -30}).add<cloud_behav>();
    // One template fills all three slots, so the clouds differ only in what is decided when they
    // are placed.
    cluster.cloud_1 = cluster.cloud_2 = cluster.cloud_3 = cloud;
    cluster.clusterx = cluster.clusterz = 60;
    cluster.clustery = 10;
    cluster.cloud_count_max = 4;
}

/// Components that only mark an object, or wait for a call that nothing in the game makes.
void showMarkers(Object& plot) {
    Object& block = addBlock(plot, 0, Color::grey());
    // The types can't be deduced from arguments, so the call below names them in full. They are
    // added to the one block in the order listed; another marker needs only its name in the list.
    const auto addAll = [&]<class... Marker>() { (block.add<Marker>(), ...); };
    addAll.
    operator()<AtivaDesativaRendererLonge, AtivaDesativaRendererLongeRUAS, AtivaDesativaRendererPerto,
               AtivaDesativaObjetoLonge, AtivaOuDesativaViaTriggerPREPARADOR, EnableComponents, DesativaCenarioOpcional,
               AplicaAplicadorShaderChuva, ColocaArvoreEmTalPonto, SolELua, EditInIsolation, EditorPreview,
               RuntimeInspectorSelectPlayer, ChuvaAcompanhaPlayer, desafioColisor, CityLights, URL_texture,
               QENEntryPoint, QENEditorPreview, QENCirculoPlayerSpawnKillBus, QENAI_ActivateSpawnIfInArea,
               ReposicionaBus, M, LoadConfigsAndMap>();
}

} // namespace

// Has to run before the yard is placed. The order of the calls does not set the order of the
// plots, which follows the names, and a name used twice would keep only the later exhibit.
void registerTestScenes() {
    registerEndlessRoad();
    registerPlayground();
    addExhibit("Gate: endless road",
               [](Object& plot) { addGate(plot, {}, kBlue).add<SceneGate>().scene = kEndlessRoadScene; });
    addExhibit("Gate: playground",
               [](Object& plot) { addGate(plot, {}, kGreen).add<SceneGate>().scene = kPlaygroundScene; });
    addExhibit("Gate: restart", [](Object& plot) { addGate(plot, {}, kYellow).add<recarregaCenaAtual>(); });
    addExhibit("Distance switches", showDistanceSwitches);
    addExhibit("Trigger switches", showTriggerSwitches);
    addExhibit("Chances", showChances);
    addExhibit("Animated textures", showAnimatedTextures);
    addExhibit("Spline", showSpline);
    addExhibit("Clouds", showClouds);
    addExhibit("Markers", showMarkers);
}

} // namespace vantor
