/*
 * Loads a small mod on top of every chassis in the table and drives it. Each template is tried
 * with growing detail: by name alone, then with masses, boxes and joints, then with wheel
 * positions as well. After each load the axles are read back from the vehicles and compared with
 * the table, and the bus must stand still, go straight, turn and stop.
 */
#include "ModBusTest.h"
#include "content/mods/BaseBusPlans.h"
#include "platform/files/Text.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {
namespace {

struct Chassis {
    // The template's name in baseBusPlans(), which also becomes the name of the test.
    const char* value;
    const char* axles; ///< Steered, driven, both or free; a bar between two sections.
};

constexpr Chassis kChassis[] = {
    {"4x2", "SD"},
    {"4x4", "BD"},
    {"4x2_forward", "B-"},
    {"6x2", "SDS"},
    {"6x2_nodirectional", "SD-"},
    {"8x2", "SSDS"},
    {"8x2_nodirectional", "SSD-"},
    {"articulated_pusher", "S-|D"},
    {"articulated_puller", "SD|-"},
    {"articulated_pusher_double", "S-|DS"},
    {"biarticulated", "SD|-|-"},
    {"truck_4x2_2", "SD|--"},
    {"truck_4x2_3", "SD|---"},
    {"truck_6x2_2", "SD-|--"},
    {"truck_6x2_3", "SD-|---"},
    {"truck_6x4_2", "SDD|--"},
    {"truck_6x4_3", "SDD|---"},
};

/// What any mod has to say of its body: masses' centres, boxes and joints.
std::string placementsOf(const BaseBusPlan& plan) {
    std::string text;
    for (std::size_t i = 0; i < plan.sections.size(); ++i) {
        // Joints are numbered from 0, the other entries from 1, so section 1 goes with posJoint0.
        // A section from 5 at the front to -3 at the rear gets its centre at 1 and a length of 8.
        const auto& [front, rear, axles, hitch] = plan.sections[i];
        text += fmt::format("[posCenterOfMass{0}]\nposY=1\nposZ={1}\n"
                            "[collision{0}]\nposY=1.8\nposZ={1}\nsizeX=2.5\nsizeY=2.6\nsizeZ={2}\n"
                            "[posJoint{3}]\nposY=0.8\nposZ={4}\n",
                            i + 1, (front + rear) / 2, front - rear, i, hitch);
    }
    return text;
}

std::string wheelPositionsOf(const BaseBusPlan& plan) {
    std::string text;
    // Counts on through all sections: in "SD|D" the axle behind the joint is number 3. Left and
    // right wheel share the number.
    int number = 0;
    for (const auto& section : plan.sections) {
        for (const auto& axle : section.axles)
            text += fmt::format(
                "[leftwheel{0}]\nposX=-1\nposY=0.5\nposZ={1}\n[rightwheel{0}]\nposX=1\nposY=0.5\nposZ={1}\n", ++number,
                axle.z);
    }
    return text;
}

class BaseBuses : public ModBusTest, public testing::WithParamInterface<Chassis> {
protected:
    std::string axles() const {
        std::string text;
        for (const auto& vehicle : bus->object().getAllInChildren<ModularVehicle>()) {
            // The bar goes before each vehicle but the first, which the still empty text gives
            // away.
            if (!text.empty()) text += '|';
            // Picks the letter by adding 1 for steered and 2 for driven: neither gives '-', both
            // give 3 and so 'B'.
            for (const Axle& axle : vehicle->axles) text += "-SDB"[(axle.steerRatio != 0) + 2 * axle.driven];
        }
        return text;
    }

    void settleSteerAndDrive() {
        const Vec3 start{700, 0.1f, -600};
        Object& root = bus->object();
        root.setPose(start, fromEuler({0, 130, 0}));
        getReadyToGo();
        EXPECT_LT(distance(root.position(), start), 0.4f);
        EXPECT_TRUE(bus->tahParado);

        accelerateTo(20);
        EXPECT_NEAR(root.euler().y, 130, 2);
        // Measures the way along the bus's own heading, so sliding sideways or rolling back
        // doesn't count.
        EXPECT_GT(dot(root.position() - start, root.forward()), 5);
        drive(0.3f, 0, 0.5f, 4);
        EXPECT_GT(root.euler().y, 150);
        for (const auto& vehicle : root.getAllInChildren<ModularVehicle>()) {
            // 0.98 allows a lean of about 11 degrees, and is asked of every section, not just the
            // first.
            EXPECT_GT(vehicle->object().up().y, 0.98f);
            EXPECT_GT(vehicle->speed(), 2);
        }
        stop();
        EXPECT_EQ(Faults::count(), 0);
    }
};

TEST_P(BaseBuses, SettlesSteersAndDrives) {
    // The result is dereferenced at once, so each name in the table has to exist among the plans.
    const BaseBusPlan& plan = *std::ranges::find(baseBusPlans(), GetParam().value, &BaseBusPlan::value);
    write("m/models.txt", "[part1_3ds]\nmodel1=body.3ds\n");
    writeModel("m/body.3ds", {"body"});
    // Names wheels.txt from the start, though the file is written just before the last round.
    // Until then the wheels have to come from the template.
    const std::string bare =
        fmt::format("[config]\nbaseDir=m\nmodels1=models.txt\nwheels1=wheels.txt\n[data]\ntemplate={}\n", plan.value);
    const auto tryWith = [&](const char* what, const std::string& mainFile) {
        SCOPED_TRACE(what);
        write("m.ini", mainFile);
        ASSERT_TRUE(loadMod("m.ini"));
        EXPECT_EQ(axles(), GetParam().axles);
        settleSteerAndDrive();
    };
    // With its centre of mass on the joint, a pusher has no weight on its driven wheels.
    if (!contains(plan.value, "pusher")) tryWith("nothing but the template's name", bare);
    tryWith("its own wheels", bare + placementsOf(plan));
    write("m/wheels.txt", wheelPositionsOf(plan));
    tryWith("wheels given by position alone", bare + placementsOf(plan));
}

// The names must be unique and consist of letters, digits and underscores, as GoogleTest demands
// of parameter names.
INSTANTIATE_TEST_SUITE_P(All, BaseBuses, testing::ValuesIn(kChassis), [](const auto& row) { return row.param.value; });

} // namespace
} // namespace vantor
