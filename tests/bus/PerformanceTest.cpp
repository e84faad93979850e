/*
 * Measures how each described bus accelerates, stops, turns and climbs, and holds the figures to
 * fixed ranges. The test parameter is a bus code, and every code runs once on the modular rig and
 * once on the classic one. measure() runs the figures in an order that matters, since each starts
 * from the speed the one before left.
 */
#include "content/buses/BusDescription.h"
#include "core/QENCONTROL.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "support/BusTest.h"

#include <fmt/format.h>

namespace vantor {
namespace {

/// Each built-in bus has an engine and gears of its own, so the proving ground's figures say nothing about it.
class Performance : public BusTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr float kTick = 0.1f;
    // The parameter must be a known code, as the result is dereferenced unchecked. allCodes()
    // takes its codes from the same descriptions.
    const BusDescription& described = *findBusDescription(GetParam());

    // A figure out of range fails without ending the test, so the remaining ones are still
    // measured and recorded.
    void expectWithin(const char* figure, float value, float low, float high) {
        EXPECT_TRUE(value >= low && value <= high) << figure << " " << value;
        figures_ += fmt::format(" {} {:.1f}", figure, value);
    }

    // Counts from the current speed, so it is a time from rest only if the bus stands. It gives up
    // at 75 seconds, beyond the highest limit of 70, so a bus that never gets there fails.
    float secondsTo(float kmh) {
        float seconds = 0;
        for (; seconds < 75 && bus->speedkmh < kmh; seconds += kTick) drive(1, 0, 0, kTick);
        return seconds;
    }

    float metresToStop() {
        const Vec3 start = bus->object().position();
        for (int i = 0; i < 100 && !bus->tahParado; ++i) drive(0, 1, 0, kTick);
        // The bus must still head straight on; a skid would make the distance meaningless.
        EXPECT_NEAR(deltaAngle(0, bus->object().euler().y), 0, 1);
        return distance(start, bus->object().position());
    }

    /// Of the outer front wheel.
    float turningCircle() {
        const Vec3 wheel{0.2f - described.halfWidth(), 0, described.z(described.axles.front().at)};
        // Full lock at 7 to 9 km/h: throttle below, light braking above, coasting between.
        const auto crawl = [&] { drive(bus->speedkmh < 7 ? 0.4f : 0, bus->speedkmh > 9 ? 0.2f : 0, 1, kTick); };
        // Five seconds to settle into the circle, so that the way into it does not widen the box.
        for (int i = 0; i < 50; ++i) crawl();
        Bounds swept{bus->object().toWorldPoint(wheel), bus->object().toWorldPoint(wheel)};
        // Forty seconds at 8 km/h is about 89 m, more than the 79 m round a 25 m circle, so the
        // box spans a full turn and its width is the diameter.
        for (int i = 0; i < 400; ++i) {
            crawl();
            swept.include(bus->object().toWorldPoint(wheel));
        }
        return swept.size().x;
    }

    float kmhUpASlopeLaden() {
        // A 12 % slope, about 6.8 degrees. Ground and bus get the same tilt, so the bus starts
        // with its wheels on the surface.
        const Vec3 slope{-std::atan(0.12f) * kRadToDeg, 0, 0};
        loadReadyToGo(described.code);
        Object& ground = findComponent<MeshCollider>()->object();
        ground.setEuler(slope);
        bus->object().setPose({}, fromEuler(slope));
        // The load adds 40 %, so 10000 kg becomes 14000. The second body is null on a bus without
        // a rear section.
        for (const auto& body : {bus->corpoRigido, bus->corpoRigidoT1}) {
            if (body) body->setMass(body->mass() * 1.4f);
        }
        drive(0, 1, 0, 5);
        EXPECT_TRUE(bus->tahParado);
        drive(1, 0, 0, 15);
        ground.setEuler({});
        // Speed along the bus's own heading, so rolling backwards comes out negative and fails the
        // lower limit.
        return dot(bus->corpoRigido->velocity(), bus->object().forward()) * 3.6f;
    }

    void measure() {
        loadReadyToGo(described.code);
        const float to50 = secondsTo(50);
        expectWithin("0-50", to50, 10, 25);
        // Brings the bus from 50 to 60 km/h, the speed the stopping distance is measured from.
        // That stop also leaves it at rest for the run to 100.
        secondsTo(60);
        expectWithin("stop", metresToStop(), 22, 36);
        if (described.coach) expectWithin("0-100", secondsTo(100), 25, 70);
        stop();
        // A short bus turns tighter than the usual 20 to 25 m.
        expectWithin("circle", turningCircle(), described.body.length < 12 ? 11 : 20, 25);
        expectWithin("slope", kmhUpASlopeLaden(), 5, 40);
        RecordProperty("measured", figures_);
    }

private:
    std::string figures_;
};

TEST_P(Performance, OnTheModularRigAtAFirstRunsStep) {
    // About 30 physics steps a second, set before measure() loads the bus.
    Time::setPhysicsStep(0.0334f);
    measure();
}

TEST_P(Performance, OnTheClassicRig) {
    QENCONTROL::usarNovoAutomatico = false;
    measure();
}

std::vector<std::string> allCodes() {
    std::vector<std::string> codes;
    for (const BusDescription& bus : busDescriptions()) codes.push_back(bus.code);
    return codes;
}

// The code becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, Performance, testing::ValuesIn(allCodes()), [](const auto& each) { return each.param; });

} // namespace
} // namespace vantor
