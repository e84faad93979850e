#include "StreetTest.h"
#include "content/traffic/LaneNodes.h"
#include "content/traffic/Zones.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "support/Ground.h"
#include "traffic/junctions/Blockers.h"
#include "traffic/liveries/LiveryFiles.h"
#include "traffic/parking/QENCarPark.h"
#include "traffic/parking/QENCarParkPool.h"
#include "traffic/roadside/TollGates.h"
#include "traffic/trains/Train.h"
#include "traffic/trains/WaiPointTrem.h"

namespace vantor {
namespace {

TEST_F(StreetTest, ACarCrossesASeamAndReturnsToThePoolOnce) {
    openStreet(2);
    Object& first = addLine({}, {0, 0, 60});
    Object& apart = addLine({3, 0, 60}, {60, 0, 60});
    addLine({0, 0, 62}, {0, 0, 122});
    wait(3.5f);
    ASSERT_NE(first.child(6)->get<WaiPointQEN>()->nextWayPoint, apart.child(1));

    const auto driver = spawnOn(first);
    float farthest = 0;
    for (int frame = 0; frame < 1200 && driver->running(); ++frame, frames(1)) farthest = driver->object().position().z;
    EXPECT_GT(farthest, 115);
    driver->MataCarroAgora();
    Traffic::RemoveCar(Object::create("Wagon"));
    EXPECT_EQ(Traffic::poolCar.size(), 2);
}

TEST_F(StreetTest, CarsQueueAtABlockerAndGoWhenItLifts) {
    openStreet(2);
    Object& lane = addLine({}, {0, 0, 300});
    Object& blocker = addBlocker(lane, {{0, 0, 100}});
    const auto leader = spawnOn(lane, 3);
    const auto follower = spawnOn(lane);
    wait(25);
    EXPECT_NEAR(leader->object().position().z, 95, 3);
    EXPECT_NEAR(leader->object().position().z - follower->object().position().z, 7.5f, 2);
    EXPECT_TRUE(leader->objLuzFreio->active() && follower->currentSpeed == 0);

    blocker.setActive(false);
    wait(6);
    EXPECT_GT(follower->object().position().z, 100);
    EXPECT_FALSE(leader->ativaLuzFreio);
}

// With the corner rays it halts as soon as they reach the bus; with the middle ray alone, at its following distance.
TEST_F(StreetTest, ACarHaltedBehindAStandingBusShowsItsBrakeLamps) {
    constexpr float kBusTail = 100;
    const struct {
        bool cornerRays;
        float least, most;
    } cases[] = {{true, 9, 12}, {false, 4, 7.5f}};
    openStreet(1);
    float x = 0;
    for (const auto& [cornerRays, least, most] : cases) {
        Traffic::QENAI_MelhorDetecaoDoPlayer = cornerRays;
        Object& bus = Object::create("Bus");
        bus.setPosition({x, 0, kBusTail + 6});
        bus.setTag("Player");
        addBox(bus, {2.7f, 3, 12}, {0, 1.5f, 0});
        QENCONTROL::transformCamera->setPosition(bus.position());
        const auto driver = spawnOn(addLine({x, 0, 0}, {x, 0, 300}));
        wait(25);
        const float gap = kBusTail - driver->posicaoDosRaycast->position().z;
        EXPECT_EQ(driver->currentSpeed, 0) << cornerRays;
        EXPECT_TRUE(gap > least && gap < most) << cornerRays << ": " << gap;
        EXPECT_TRUE(driver->objLuzFreio->active()) << cornerRays;

        bus.destroyNow();
        wait(3);
        EXPECT_GT(driver->currentSpeed, 0) << cornerRays;
        EXPECT_FALSE(driver->objLuzFreio->active()) << cornerRays;
        driver->MataCarroAgora();
        x += 100;
    }
    Traffic::QENAI_MelhorDetecaoDoPlayer = true;
}

// Backing with a wheel over the lane line, the player's bus slants into the next lane just ahead of a car that has come
// up alongside. The car's corner ray starts inside the bus and sees past it, and the others pass it by: the car stands
// rather than drive on into the bus. A bus in the middle of the next lane does not hold it up.
TEST_F(StreetTest, ACarAlongsideThePlayersBusStandsWhereTheBusSlantsIntoItsLane) {
    constexpr float kBusLength = 12;
    constexpr float kHalfBus = 1.3f;
    const struct {
        float slant;    ///< Degrees, nose towards the car's lane.
        float frontGap; ///< From the car's side out to the bus's near front corner; negative inside the car's width.
        bool stands;
    } cases[] = {{5, -0.5f, true}, {0, 1.2f, false}};
    openStreet(1);
    float x = 0;
    for (const auto& [slant, frontGap, stands] : cases) {
        const auto driver = spawnOn(addLine({x, 0, 0}, {x, 0, 300}));
        QENCONTROL::transformCamera->setPosition(driver->object().position());
        while (driver->object().position().z < 15) frames(1); // Past its first node, it looks ahead, at its pace.
        const Vec3 nose = driver->posicaoDosRaycast->position();
        const float carHalf = driver->object().get<BoxCollider>()->size().x / 2;
        // The bus's near front corner lies 8 m ahead of the car's nose; the bus reaches back past it.
        const Vec3 heading(std::sin(slant * kDegToRad), 0, std::cos(slant * kDegToRad));
        const Vec3 right(heading.z, 0, -heading.x);
        const Vec3 corner(x - carHalf - frontGap, 0, nose.z + 8);
        Object& bus = Object::create("Bus");
        bus.setTag("Player");
        bus.setPose(corner - heading * (kBusLength / 2) - right * kHalfBus, lookRotation(heading));
        addBox(bus, {2 * kHalfBus, 3, kBusLength}, {0, 1.5f, 0});
        wait(5);
        const float went = driver->posicaoDosRaycast->position().z - nose.z;
        EXPECT_FALSE(driver->isInPlayerBus()) << slant;
        if (stands)
            EXPECT_TRUE(driver->currentSpeed == 0 && went < 1) << slant << ": " << went;
        else
            EXPECT_GT(went, 20) << slant;
        bus.destroyNow();
        driver->MataCarroAgora();
        x += 100;
    }
}

TEST_F(StreetTest, APooledCarKeepsNoSensorOrBrakeSoundFromItsLastTrip) {
    openStreet(1);
    Object& lane = addLine({}, {0, 0, 300});
    for (Object* node : lane.childList()) node->get<WaiPointQEN>()->doExtraCheckAtFront = true;
    auto driver = spawnOn(lane);
    wait(3);
    const Ref<Object> sensor = findTagged(Traffic::strTagAIColisorFrontal);
    ASSERT_TRUE(sensor);
    driver->acabouDeTocarSomFreio = true;
    driver->MataCarroAgora();
    frames(1);
    EXPECT_FALSE(sensor->active());

    driver = spawnOn(lane, 10);
    ASSERT_TRUE(driver);
    EXPECT_FALSE(driver->acabouDeTocarSomFreio);
    driver->object().destroy();
    frames(1);
    EXPECT_FALSE(sensor);
}

TEST_F(StreetTest, APoolTakesAReturnOnceAndAPoolOfNoneOnlySwitchesOff) {
    TrafficPool pool;
    std::vector<Ref<Object>> made;
    pool.fill(2, [&] { return made.emplace_back(Object::create("Car")); });
    const Ref<Object> car = pool.take();
    car->setActive(true);
    pool.put(*car);
    pool.put(*car);
    EXPECT_EQ(pool.size(), 2);

    pool.fill(0, [&] { return made.emplace_back(Object::create("Car")); });
    made[1]->setActive(true);
    pool.put(*made[1]);
    EXPECT_EQ(pool.size(), 0);
    EXPECT_FALSE(made[1]->active());
}

TEST_F(StreetTest, ASideRoadGivesWayWhileTheThroughRoadHasTraffic) {
    openStreet(2);
    Object& through = addLine({-150, 0, 60}, {150, 0, 60});
    Object& side = addLine({0, 0, 0}, {0, 0, 150});
    Object& held = addIdleGroup(side, "Stop line");
    addBlocker(held, {{0, 0, 54}});
    addRoadZone(through, "Through road", {{-40, 0, 60}, kRight}, {3, 80}).add<QENAI_PreferenciaY>().objBloqueio = held;
    const auto crossing = spawnOn(through);
    wait(2);
    const auto waiting = spawnOn(side);
    for (int frame = 0; frame < 1800 && crossing->object().position().x < 5; ++frame) frames(1);
    EXPECT_TRUE(held.active());
    EXPECT_LT(waiting->object().position().z, 50);
    EXPECT_LT(waiting->currentSpeed, 1);

    wait(8);
    EXPECT_FALSE(held.active());
    EXPECT_GT(waiting->object().position().z, 70);
}

TEST_F(StreetTest, ATrailerFollowsOnEveryTrip) {
    openStreet(1, bodywork::RoadStyle::Tractor);
    for (const float x : {0.0f, 200.0f}) {
        const auto driver = spawnOn(addLine({x, 0, 0}, {x, 0, 200}));
        wait(8);
        ASSERT_TRUE(driver->running() && driver->trailers[0]->active());
        EXPECT_NEAR(distance(driver->object().position(), driver->trailers[0]->position()), 9.6f, 0.2f);
        driver->MataCarroAgora();
        EXPECT_FALSE(driver->trailers[0]->active());
    }
}

/// How far out to either side of the middle of a lane a vehicle's body and trailers have come.
class LaneSweep {
public:
    explicit LaneSweep(const std::vector<Vec3>& middle) {
        for (std::size_t i = 1; i < middle.size(); ++i)
            for (float share = 0; share < 1; share += 0.05f) fine_.push_back(lerp(middle[i - 1], middle[i], share));
    }

    void look(const NovoAI_SegueWaypoint& driver) {
        std::vector<Ref<Object>> bodies = driver.trailers;
        bodies.emplace_back(driver.object());
        for (const Ref<Object>& body : bodies) {
            const auto box = body->get<BoxCollider>();
            for (const float sideways : {-0.5f, 0.5f}) {
                for (const float ahead : {-0.5f, 0.5f}) {
                    const float off =
                        across(body->toWorldPoint(box->center() + box->size() * Vec3(sideways, 0, ahead)));
                    left = std::max(left, -off);
                    right = std::max(right, off);
                }
            }
        }
    }

    float left = 0;
    float right = 0;

private:
    /// How far to the right of the lane's middle.
    float across(Vec3 point) const {
        point.y = 0;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i + 1 < fine_.size(); ++i)
            if (distance(point, fine_[i]) < distance(point, fine_[nearest])) nearest = i;
        const Vec3 along = normalized(fine_[nearest + 1] - fine_[nearest]);
        return dot(point - fine_[nearest], Vec3(along.z, 0, -along.x));
    }

    std::vector<Vec3> fine_;
};

constexpr float kHalfLane = 1.75f;

// Lanes of 3.5 m that bend through a right angle, as tightly as the main roads of the maps do. The tractor steers
// out from the bend so that its trailer does not cut across the inside of it; on a tight bend to the left it keeps the
// trailer off the centre line and goes out onto the shoulder itself.
TEST_F(StreetTest, ATractorAndItsTrailerKeepWithinTheirLaneRoundABend) {
    const struct {
        float side; ///< -1 to the left.
        float radius;
        float mostLeft, mostRight; ///< Of the lane's middle.
    } bends[] = {{-1, 60, kHalfLane, kHalfLane}, {1, 60, kHalfLane, kHalfLane}, {-1, 45, kHalfLane, kHalfLane + 0.5f}};
    openStreet(1, bodywork::RoadStyle::Tractor);
    float x = 0;
    for (const auto& [side, radius, mostLeft, mostRight] : bends) {
        // Straight on along +z, round the bend to the side, and straight on again.
        std::vector<Vec3> middle;
        for (float z = -120; z < 0; z += 10) middle.push_back({x, 0, z});
        for (float angle = 0; angle < 90; angle += 4)
            middle.push_back(
                Vec3(x + side * radius * (1 - std::cos(angle * kDegToRad)), 0, radius * std::sin(angle * kDegToRad)));
        for (float along = 0; along <= 100; along += 10) middle.push_back({x + side * (radius + along), 0, radius});
        Object& lane = Object::create("Chain");
        buildWhole([&] {
            lane.add<AutoNextWaypoints>();
            for (const Vec3& point : middle) lane.addChild({}, point).add<WaiPointQEN>();
        });
        LaneSweep sweep(middle);
        const auto driver = spawnOn(lane, 4); // With its trailer on the lane behind it.
        QENCONTROL::transformCamera->setPosition(middle.front());
        while (driver->running() && driver->object().position().z < radius - 1) {
            frames(1);
            sweep.look(*driver);
        }
        EXPECT_GT(driver->object().position().z, radius - 1) << side << radius;
        EXPECT_LT(sweep.left, mostLeft) << side << radius;
        EXPECT_LT(sweep.right, mostRight) << side << radius;
        driver->MataCarroAgora();
        x += 400;
    }
}

// A street's turns at a junction, laid out and noded as the maps do it. A long rigid body swings both its ends out
// from a turn: to the right it goes in towards the corner so that no part of it crosses the centre line, paint
// included, into the way of what waits to turn out of the street; to the left its ends go out onto the shoulder.
class LongVehicle : public StreetTest, public testing::WithParamInterface<const char*> {};

TEST_P(LongVehicle, KeepsOffTheCentreLineThroughATurnAtAJunction) {
    constexpr float kPaint = 0.1f;
    constexpr float kKerb = kHalfLane + 2.3f; ///< Beyond the shoulder.
    const struct {
        float side;
        float leg; ///< From the end of the lane in to the corner, and from there to the lane out.
    } turns[] = {{1, 12.55f}, {-1, 16.05f}};
    const std::string name = GetParam();
    openStreet(2, name == "lorry" ? trafficCarTemplate(bodywork::RoadStyle::BoxLorry, 0xffffff)
                                  : trafficBusTemplate(name));
    float x = 0;
    for (const auto& [side, leg] : turns) {
        const Spot in{{x, 0, 0}, kForward};
        const Spot out{{x + side * leg, 0, leg}, kRight * side};
        std::vector<Vec3> before;
        std::vector<Vec3> after;
        for (float z = -80; z <= 0; z += 4) before.push_back({x, 0, z});
        for (float along = 0; along <= 60; along += 4) after.push_back(out.at(0, 0, along));
        TileFeatures features;
        features.lanes = {{.path = Path(before), .speedKmh = 45, .next = {1}},
                          {.path = Path::joining(in, out, 8),
                           .turn = side > 0 ? Turn::Right : Turn::Left,
                           .speedKmh = 22,
                           .next = {2}},
                          {.path = Path(after), .speedKmh = 45}};
        Object& nodes = Object::create("Nodes");
        buildWhole([&] { addLaneNodes(nodes, features); });
        std::vector<Vec3> middle;
        for (const Lane& lane : features.lanes)
            for (const Vec3& point : lane.path.points())
                if (middle.empty() || distance(middle.back(), point) > 0.01f) middle.push_back(point);

        LaneSweep sweep(middle);
        const auto driver = spawnOn(*nodes.child(0), 2);
        QENCONTROL::transformCamera->setPosition(in.position);
        constexpr float kTailClear = 30;
        while (driver->running() && dot(driver->object().position() - out.position, out.forward) < kTailClear) {
            frames(1);
            sweep.look(*driver);
        }
        EXPECT_TRUE(driver->running()) << side;
        EXPECT_LT(sweep.left, kHalfLane + kPaint) << side;
        EXPECT_LT(sweep.right, kKerb - 0.4f) << side;
        driver->MataCarroAgora();
        x += 300;
    }
}

// The city buses, the coach and the minibus of the traffic sets, and the lorry with a box.
INSTANTIATE_TEST_SUITE_P(, LongVehicle, testing::Values("zok", "ID770", "t14", "Nsenior", "lorry"));

TEST_F(StreetTest, ACarThatThePlayerHitsIsKnockedAwayAndShowsItsHazardLights) {
    QENCONTROL::temColisao = true;
    openStreet(1);
    addGround();
    Object& lane = addLine({}, {0, 0, 100});
    addBlocker(lane, {{0, 0, 40}});
    const auto driver = spawnOn(lane);
    wait(10);
    const float stoodAt = driver->object().position().z;

    Object& bus = Object::create("Bus");
    bus.setTag("Player");
    bus.setPosition({0, 1.6f, stoodAt - 10});
    addBox(bus, {2.5f, 2.6f, 10});
    auto& body = bus.add<RigidBody>();
    body.setMass(12000);
    body.setUseGravity(false);
    body.setVelocity(kForward * 10.0f);
    wait(11);
    EXPECT_TRUE(driver->hasCrashed && driver->ativaLuzSetaD && driver->ativaLuzSetaE);
    EXPECT_GT(driver->object().position().z, stoodAt + 0.5f);
    EXPECT_NEAR(driver->object().position().y, 0, 0.5f);
    QENCONTROL::temColisao = false;
}

// A trailer that the player's bus touches is as much in a crash as its tractor: it no longer sweeps on into the bus.
TEST_F(StreetTest, ABusThatTouchesATrailerStopsTheTractorAndTheTrailerWithIt) {
    QENCONTROL::temColisao = true;
    openStreet(1, bodywork::RoadStyle::Tractor);
    addGround();
    Object& lane = addLine({}, {0, 0, 300});
    Object& blocker = addBlocker(lane, {{0, 0, 100}});
    const auto driver = spawnOn(lane);
    QENCONTROL::transformCamera->setPosition({0, 0, 90});
    wait(20);
    const Ref<Object> trailer = driver->trailers[0];
    ASSERT_EQ(driver->currentSpeed, 0);

    Object& bus = Object::create("Bus");
    bus.setTag("Player");
    bus.setPosition({6, 1.6f, trailer->position().z});
    addBox(bus, {2.5f, 2.6f, 4});
    auto& body = bus.add<RigidBody>();
    body.setMass(12000);
    body.setUseGravity(false);
    body.setVelocity(kRight * -3.0f);
    wait(2);
    EXPECT_TRUE(driver->hasCrashed);
    bus.destroyNow();
    blocker.setActive(false);
    const Vec3 stoodAt = trailer->position();
    wait(6);
    EXPECT_LT(distance(trailer->position(), stoodAt), 1);
    QENCONTROL::temColisao = false;
}

TEST_F(StreetTest, ATollGateLiftsForTrafficAndRecoversFromAVehicleThatVanishesInIt) {
    openStreet(1);
    Object& lane = addLine({}, {0, 0, 200});
    buildWhole([&] { addTileTraffic(lane, {.tollLanes = {{.booth = {{0, 0, 50}}, .armPivot = {{-2, 1, 56}}}}}); });
    const auto gate = findComponent<QenPedagio>();
    const auto driver = spawnOn(lane);
    for (int frame = 0; frame < 900 && driver->object().position().z < 53; ++frame) frames(1);
    EXPECT_GT(gate->objetoPraRotacionar->right().y, 0.9f);

    driver->MataCarroAgora();
    wait(2);
    EXPECT_LT(gate->objetoPraRotacionar->right().y, 0.1f);
    EXPECT_TRUE(findAllTagged(Traffic::strTagForceAIStop).empty());
}

TEST_F(StreetTest, ATrainStaysInOnePieceAtAForkAndGoesAtTheEndOfItsTrack) {
    openStreet(0);
    Object::create("Trains").add<QenTrem1Pool>().trensRandomSuburbio = {trainTemplate(TiposTrem::cargas)};
    Object& track = addLine<AutoNextWaypointsTrem, WaiPointTrem>({600, 0, 0}, {600, 0, 400});
    track.child(5)->get<WaiPointTrem>()->altWayPoint =
        addLine<AutoNextWaypointsTrem, WaiPointTrem>({602, 0, 60}, {680, 0, 400}).child(0);
    const auto spawner = track.child(1)->get<WaiPointTrem>();
    spawner->scriptTremPool = findComponent<QenTrem1Pool>();
    for (int run = 0; run < 6; ++run) {
        spawner->SpawnAgoraTrem();
        const auto train = findComponent<QenTremRoot>();
        wait(15);
        const auto& units = train->object().childList();
        EXPECT_GT(units.back()->position().z, 70);
        for (std::size_t i = 2; i < units.size(); ++i)
            EXPECT_NEAR(distance(units[i]->position(), units[i - 1]->position()), 14, 0.5f);
        wait(20);
        EXPECT_FALSE(train);
    }
}

TEST_F(StreetTest, ParkingFollowsTheShareAndTheCamera) {
    QenPrefs::SetInt("porcentagemCarrosEstacionados", 5000);
    openStreet(0);
    EXPECT_EQ(QENCarParkPool::poolParkedCars.size(), 300);
    auto& spot = Object::create("Spot").add<QENCarPark>();
    wait(2);
    EXPECT_TRUE(spot.carObj && spot.carObj->active());
    QENCONTROL::transformCamera->setPosition({600, 0, 0});
    wait(7);
    QENCONTROL::transformCamera->setPosition({200, 0, 0});
    wait(7);
    EXPECT_FALSE(spot.carObj);
    EXPECT_EQ(QENCarParkPool::poolParkedCars.size(), 300);
}

TEST_F(StreetTest, ThePlayersLiveriesSkipBadFilesAndStayInTheirFolder) {
    QenPrefs::SetString("mapa", "Town");
    data.write("skinsAI/Town/0/zok/good.png", Picture(4, 4).encodePng());
    data.write("skinsAI/Town/0/zok/bad.jpg", "no picture");
    EXPECT_EQ(loadSectorLiveries(0, "zok").size(), 1u);
    EXPECT_TRUE(
        log.has("Falhou carregar a skin " + data.path() + "/skinsAI/Town/0/zok/bad.jpg: not a PNG or JPEG picture"));

    QenPrefs::SetString("mapa", "../skinsAI/Town");
    EXPECT_TRUE(loadSectorLiveries(0, "zok").empty());
}

// Traffic buses of the default model wear the player's livery; a picture of another bus's is usually not there.
TEST_F(StreetTest, TrafficWearsThePlayersLiveryAsTheBusWouldAndSaysWhyABadPictureIsLeftOut) {
    data.write("skins/zok/mine.png", Picture(6, 2).encodePng());
    data.write("skins/zok/broken.png", "not a picture");
    data.write("skins/zok/folder.png/inside.png", Picture(6, 2).encodePng());
    const std::string folder = data.path() + "/skins/zok/";
    const TexturePtr unsetBuiltIn = Resources::load<Texture>("onibus/zok/skins/default");
    ASSERT_TRUE(unsetBuiltIn);
    const struct {
        bool builtIn;
        const char* livery; ///< Null leaves the setting unset.
        int width;          ///< Of the folder's picture worn; 0 for none.
        std::string says;   ///< Empty where nothing is worth a line.
    } rows[] = {
        {true, nullptr, 0, ""},
        {false, nullptr, 0, ""},
        {false, "mine.png", 6, ""},
        {false, "missing.png", 0, ""},
        {false, "broken.png", 0, "Falhou carregamento da textura: " + folder + "broken.png: not a PNG or JPEG picture"},
        {false, "folder.png", 0, "Livery picture left out: " + folder + "folder.png: a folder"},
    };
    for (const auto& [builtIn, livery, width, says] : rows) {
        const std::string key = builtIn ? "skin" : "skinDaPasta";
        QenPrefs::SetInt("usarSkinEmbutida", builtIn);
        QenPrefs::DeleteKey(key);
        if (livery) QenPrefs::SetString(key, livery);
        const int linesBefore = log.count(folder);
        openStreet(0);
        const TexturePtr& worn = Traffic::skZOK_skinAI;
        if (builtIn)
            EXPECT_EQ(worn, unsetBuiltIn);
        else
            EXPECT_EQ(worn ? worn->width() : 0, width) << (livery ? livery : "unset");
        if (says.empty())
            EXPECT_EQ(log.count(folder), linesBefore) << (livery ? livery : "unset");
        else
            EXPECT_TRUE(log.has(says)) << says;
        findComponent<Traffic>()->object().destroyNow();
        QENCONTROL::transformCamera->destroyNow();
        findComponent<QENAI_VehicleSlots>()->object().destroyNow();
    }
}

} // namespace

} // namespace vantor
