/*
 * Checks the parts that dress the world: switches by distance or chance, deferred copies, the
 * endless road, water, rain, clouds, trees, lamps and meshes bent along a spline. A test builds
 * its subject with make, which fills the fields before the component is created, then moves the
 * camera or changes a static setting and lets time pass. Many cases sit exactly on a limit or
 * leave a list or reference empty, since that is where these parts differ. Settings that are read
 * at creation must be in place before make.
 */
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/spline/Spline.h"
#include "world/WorldTest.h"
#include "world/activation/Chances.h"
#include "world/activation/DistanceSwitches.h"
#include "world/activation/InstanciaObjAsync.h"
#include "world/endless/EndlessRoad.h"
#include "world/lamps/StreetLamps.h"
#include "world/props/AnimatedTextures.h"
#include "world/props/Clouds.h"
#include "world/props/StopPosters.h"
#include "world/props/TreePlacers.h"
#include "world/splines/QenSplineColocaTrafego.h"
#include "world/water/WaterBasicQEN.h"
#include "world/weather/QenChuva.h"
#include "world/weather/WetSurfaces.h"

namespace vantor {
namespace {

using Scenery = WorldTest;

// The copies are empty objects, as the tests look for them by name alone.
TemplatePtr named(const std::string& name) {
    return makeTemplate(name, [](Object&) {});
}

// The pictures are alike, so a test tells the textures apart by pointer.
std::vector<TexturePtr> textures(int count) {
    std::vector<TexturePtr> list;
    while (int(list.size()) < count) list.push_back(Texture::fromPicture({1, 1}));
    return list;
}

// The camera starts at the origin, exactly 100 m from the switch, and the prop is off. One metre
// nearer, at 99 m, it comes on.
TEST_F(Scenery, TheLimitOfADistanceSwitchCountsAsFar) {
    Object& prop = Object::create("Prop");
    make<QENAtivaCenarioPerto>(
        [&](auto& near) {
            near.objPraAtivar = prop;
            near.distanciaPraChecar = 100;
        },
        {100, 0, 0});
    engine.advance(1);
    EXPECT_FALSE(prop.active());
    camera->setPosition({1, 0, 0});
    engine.advance(1);
    EXPECT_TRUE(prop.active());
}

TEST_F(Scenery, ChancesAreInclusiveAndTheBrokenBusShowsOnce) {
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        auto& rare = make<ApareceDeVezEmNunca>([](auto& chance) {
            // With a limit of 1 under a maximum of 2 the object must survive all 20 rounds, so a
            // draw equal to the limit passes and the maximum itself is not drawn.
            chance.numeroMaximo = 2;
            chance.soFicaSeForMenorQue = 1;
        });
        EXPECT_FALSE(rare.object().destroyed());
        Object& bus = Object::create("Bus");
        make<QenBusaoQuebrado>([&](auto& broken) {
            broken.objPraAtivar = bus;
            broken.chanceDeAparecerEm100 = 90;
        });
        // Read straight after make, so the choice has to fall during creation. At 90 in 100 nearly
        // every round would show a bus; a sum of 1 means that the first one shown keeps the later
        // ones away.
        shown += bus.active();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(Scenery, ADeferredCopyExistsOnlyWhileWantedHoweverEarlyItIsCancelled) {
    Resources::add<Template>("tower", [] { return named("Tower"); });
    auto& deferred =
        make<InstanciaObjAsync>([](auto& placeholder) { placeholder.resourcePath = "tower"; }, {500, 0, 0});
    // Cancels after 0, 1, 2 and 3 frames, to catch the load at different stages. The four frames
    // that follow give a late load time to turn up as a child if the cancel was missed.
    for (int wait = 0; wait < 4; ++wait) {
        deferred.InstantiateNow();
        frames(wait);
        deferred.DestroyObjectNow();
        frames(4);
        EXPECT_EQ(deferred.object().childCount(), 0) << wait;
    }
    // Nobody calls InstantiateNow this time. With the camera 499 m away the placeholder asks for
    // its copy by itself, and the earlier cancels must not prevent that.
    camera->setPosition({1, 0, 0});
    engine.advance(20);
    EXPECT_EQ(deferred.object().childCount(), 1);

    make<InstanciaObjAsync>([](auto& placeholder) { placeholder.resourcePath = "nothing"; });
    engine.advance(2);
}

// Pieces are 1000 m long and start where the last one ends. With the camera at 2600 the piece from
// 2000 lies under it and two more ahead, while those from 0 and 1000 are gone.
TEST_F(Scenery, TheEndlessRoadGrowsAheadAndGoesBehind) {
    const TemplatePtr piece = makeTemplate("Piece", [](Object& root) {
        auto& road = root.add<RandoBaseCenario>();
        road.pontoInicio = root;
        road.pontoFinal = root.addChild("End", {0, 0, 1000});
        auto& area = root.addChild("Area").add<RandoSpawnCasasArea>();
        area.mapWidth = area.mapHeight = 3;
    });
    // The lists come before the first piece, because its successors and buildings are taken from
    // them.
    make<RandoControladora>([&](auto& lists) {
        lists.pecasPraSpawnAqui = {piece};
        lists.objPrediosAltosAqui = lists.objPrediosNYCAqui = {named("Building")};
    });
    instantiate(piece);
    for (float z = 0; z <= 2600; z += 100) {
        camera->setPosition({0, 0, z});
        // The camera moves in steps of 100 m with a few frames at each, so that pieces can be
        // added and removed along the way rather than after one jump.
        frames(3);
    }
    std::vector<float> starts;
    for (const Ref<Object>& found : findObjects("Piece")) starts.push_back(found->position().z);
    EXPECT_EQ(starts, std::vector<float>({2000, 3000, 4000}));
    // Three pieces with an area of 3 by 3 make 27. More would mean that buildings outlive their
    // piece.
    EXPECT_EQ(findObjects("Piece/Building").size(), 27u);
}

TEST_F(Scenery, TheWaterLevelPicksTheSurfaces) {
    // The switch acts as it is added, so its fate can be read at once. Destruction is tested
    // first; otherwise the presence of the moving component separates moving water from still.
    const auto fateOf = [&]<class Switch>() {
        Object& water = Object::create("Water");
        water.add<WaterBasicQEN>();
        water.add<Switch>();
        return water.destroyed() ? '-' : water.get<WaterBasicQEN>() ? '~' : '_';
    };
    // Mirroring, simple with a twin, simple alone: removed (-), still (_) or moving (~).
    for (const auto& [level, fates] : {std::pair(0, "-__"), {1, "-~~"}, {2, "~-~"}, {7, "-~~"}}) {
        // Stored before fateOf runs, as the switches decide on creation. Level 7, which is none of
        // the others in the table, gives the same surfaces as level 1.
        QenPrefs::SetInt("agua", level);
        EXPECT_EQ(std::string({fateOf.operator()<QenDesativaAguaPC>(), fateOf.operator()<QenDesativaAguaSimples>(),
                               fateOf.operator()<QenDesativaAguaSimples2>()}),
                  fates)
            << level;
    }
}

TEST_F(Scenery, RainShowsOneSetAndItsFilmRunsOnTheBusGlass) {
    Object& bus = Object::create("Bus");
    bus.setTag("Player");
    Renderer& glass = addModel(bus, "front_ZTWN", {}, makeMaterial(Shader::Glass));
    auto& rain = make<QenChuva>([](auto& sets) {
        sets.chuvaLeve = Object::create("Light");
        sets.chuvaPesada = Object::create("Heavy");
    });
    auto& film = make<QenChuvaVidrosJogadorUltra>([](auto& wet) {
        wet._mat = makeMaterial(Shader::Blended);
        wet._texture = textures(10);
    });
    QENCONTROL::TahChovendo = true;
    QENCONTROL::TipoChuva = 1;
    // The film advances by elapsed time: nothing is shown after 0.1 s, and after 0.7 s in all it
    // stands at index 2.
    engine.advance(0.1f);
    EXPECT_FALSE(glass.sharedMaterial()->texture) << "no frame while the counter is under 1";
    engine.advance(0.6f);
    EXPECT_EQ(glass.sharedMaterial()->texture, film._texture[2]);
    EXPECT_TRUE(rain.chuvaLeve->active() && !rain.chuvaPesada->active());

    QENCONTROL::TahChovendo = false;
    engine.advance(1);
    // When the rain stops the film freezes on its last frame instead of clearing, while the rain
    // set itself goes off.
    EXPECT_EQ(glass.sharedMaterial()->texture, film._texture[2]);
    EXPECT_FALSE(rain.chuvaLeve->active());
}

// Each subject lacks the list it would pick from, so choosing an index or a random entry has
// nothing to work on. The two lookups must return empty.
TEST_F(Scenery, EmptyListsDoNothing) {
    make<TileTexture>([](auto& book) {
        book.mat = makeMaterial(Shader::Lit);
        book.speed = 30;
    });
    make<RandoControladora>();
    make<RandoSpawnCasasArea>();
    make<cloud_behav>();
    addRenderer(make<scriptTrocaTexPonto>().object(), {}, makeMaterial(Shader::Lit));
    engine.advance(1);
    EXPECT_FALSE(RandoControladora::ProximaPecaPraSpawn());
    EXPECT_FALSE(anunciosQenPontos::TexturaPontoAleatoria());
}

TEST_F(Scenery, CloudsThatLeaveTheBoxAreReplaced) {
    auto& cluster = make<cloud_behav>([](auto& box) {
        // One template fills all three slots, so the random choice of a cloud does not affect the
        // outcome.
        box.cloud_1 = box.cloud_2 = box.cloud_3 = makeTemplate("Cloud", [](Object& root) { root.add<cloud_self>(); });
        box.clusterx = box.clustery = box.clusterz = 100;
        box.cloud_count_max = 2;
    });
    frames(1);
    const Ref<Object> first = cluster.new_cloud;
    engine.advance(21);
    // The reference was taken while the cloud lived and turns false when it is destroyed.
    EXPECT_FALSE(first);
    EXPECT_GT(cluster.cloud_count_cur, 0);
    // The counter has to go down with each cloud that leaves; if it stayed up, the maximum would
    // soon stop replacements.
    EXPECT_EQ(cluster.cloud_count_cur, cluster.object().childCount());
}

TEST_F(Scenery, UpgradedTreesStayInTheirPlaceholdersTile) {
    QENCONTROL::usarArvores3D = true;
    Object& tile = Object::create("Tile");
    Object& flat = tile.addChild("Flat", {5, 0, 0});
    flat.setTag("Arvores1Medias");
    flat.setLocalScale(Vec3(2));
    tile.addChild("OtherKind").setTag("Arvores2Medias");
    // Only the list for the first tag is filled, so the second placeholder has no tree to turn
    // into and must stay.
    make<QenArvoreSubstituidor>([](auto& upgrader) { upgrader.arvores1Medias = {named("Tree")}; });
    frames(3);
    EXPECT_FALSE(tile.findChild("Flat"));
    EXPECT_TRUE(tile.findChild("OtherKind"));
    // Searching under the tile proves the new parent: the tree goes when the tile goes. It also
    // takes over the placeholder's scale of 2.
    EXPECT_EQ(tile.findChild("Tree")->localScale(), Vec3(2));
}

TEST_F(Scenery, LampsFollowNightAndDistanceAndOutliveAMissingGlow) {
    QENCONTROL::EhNoite = true;
    QENCONTROL::usarSombrasDeNoite = true;
    QENCONTROL::tipoAmbiente = QENCONTROL::TipoDataHoraClima::CeuDinamicoComLuzReal;
    auto& lamp = make<luzDaRua>([](auto& parts) {
        // Both glows are announced but only the second exists, so the lamp has to pass over the
        // first and still switch the other.
        parts.temLuzFake1 = parts.temLuzFake2 = true;
        parts.luzFake2 = parts.object().addChild("Glow");
        parts.luzReal = parts.object().template add<Light>();
    });
    auto& group = make<DesativaLuzReal>([](auto& lights) { lights.objFilhos = Object::create("Lights"); });
    const struct {
        float distance;
        bool shadows, real, glow;
    } cases[] = {
        {150, true, true, true}, {300, false, true, true}, {700, false, false, true}, {701, false, false, false}};
    // The lamp stands at the origin, so the camera's x is the distance. Shadows go first, then the
    // real light, then the glow, which is still on at exactly 700 and off at 701.
    for (const auto& c : cases) {
        camera->setPosition({c.distance, 0, 0});
        // The switches need not look in every frame; 3.1 s leaves them time to notice the new
        // distance.
        engine.advance(3.1f);
        EXPECT_EQ(lamp.luzReal->shadows == Light::Shadows::Soft, c.shadows) << c.distance;
        EXPECT_EQ(lamp.luzReal->enabled(), c.real) << c.distance;
        EXPECT_EQ(group.objFilhos->active(), c.real) << c.distance;
        EXPECT_EQ(lamp.luzFake2->active(), c.glow) << c.distance;
    }
}

TEST_F(Scenery, ASplineOwnsOneBentCopyForEachCurveEvenAfterFailedRebuilds) {
    Object& road = Object::create("Road");
    auto& spline = road.add<Spline>();
    spline.addNode({{}, {0, 0, 5}});
    spline.addNode({{10, 0, 10}, {15, 0, 10}});
    auto& layer = road.add<QenSplineColocaTrafego>();
    frames(3);
    // Without a mesh the rebuild fails in each of the three frames. One child in the end shows
    // that a failed rebuild neither adds a copy nor loses the one it has.
    expectedFaults = 3;
    EXPECT_EQ(road.childCount(), 1) << "it has no mesh yet";

    MeshBuilder slab;
    slab.box({}, {2, 0.1f, 1});
    layer.mesh = slab.finish();
    frames(1);
    const Bounds bent = road.child(0)->get<Renderer>()->mesh()->bounds();
    // The curve ends at (10, 0, 10) heading along +x, so the slab's width of 2 lies across it
    // along z. Its end therefore reaches x = 10 and z = 10 + 1 = 11.
    EXPECT_NEAR(bent.max.x, 10, 0.01f);
    EXPECT_NEAR(bent.max.z, 11, 0.01f);
    // A third node makes a second curve, and so a second copy.
    spline.addNode({{30, 0, 10}, {35, 0, 10}});
    frames(1);
    EXPECT_EQ(road.childCount(), 2);
}

} // namespace

} // namespace vantor
