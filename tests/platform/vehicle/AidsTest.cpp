/*
 * Proves that each driving aid is worth having, by running the same trial without it and with it
 * and comparing one figure, such as seconds, spin or angle, for which lower is better.
 * expectLower() sets up both runs, the tests supply the switch and the trial, and the suite
 * repeats them at every physics step in kPhysicsSteps.
 */
#include "Proving.h"

namespace vantor {
namespace {

class Aids : public EngineTest, public testing::WithParamInterface<float> {
protected:
    /// Runs a trial with every aid off and again with one on, and expects that one to lower the trial's figure.
    void expectLower(float share, const std::function<void(ModularVehicle&)>& switchOn,
                     const std::function<float(Proving&)>& trial) {
        float figures[2];
        // The flag doubles as the index: figures[0] is the run without the aid and figures[1] the
        // run with it.
        for (const bool on : {false, true}) {
            // A new bus and ground for each run, so grip, wear or speed from the first cannot
            // colour the second.
            Proving p(engine, RigShape::CityBus, GetParam());
            ModularVehicle& v = p.front();
            v.antiLock.enabled = v.tractionControl.enabled = v.stabilityControl.enabled = v.antiSpin.enabled = false;
            v.steeringAid.helpMode = SteeringHelpMode::Disabled;
            v.differential.type = DifferentialType::Open;
            if (on) switchOn(v);
            figures[on] = trial(p);
        }
        // With a share of 0.7, a trial that takes 20 seconds without the aid must take less than
        // 14 with it.
        EXPECT_LT(figures[1], share * figures[0]);
        RecordProperty("measured", fmt::format("{:.2f} {:.2f}", figures[0], figures[1]));
    }

    static float secondsToPullAwayWithOneSideOnIce(Proving& p) {
        // Twenty metres wide and centred at x = 10, the ice covers x from 0 to 20 and so lies
        // under one side of the bus only. It is 2 mm thick, too thin to act as a step.
        addBox(p.ground->object().addChild("ice"), {20, 0.002f, 400}, {10, 0, 0}).setSurface({.grip = 0.05f});
        return p.accelerateTo(10, 40);
    }
};

INSTANTIATE_TEST_SUITE_P(Steps, Aids, testing::ValuesIn(kPhysicsSteps));

TEST_P(Aids, AntiLockShortensASlipperyStop) {
    expectLower(
        0.9f, [](ModularVehicle& v) { v.antiLock.enabled = true; },
        [](Proving& p) {
            // Speed is gained before the grip is lowered, so that only the stop is slippery.
            p.accelerateTo(50);
            p.ground->setSurface({.grip = 0.4f});
            return p.brakeToRest();
        });
}

TEST_P(Aids, TractionControlCurbsWheelspin) {
    expectLower(
        0.6f, [](ModularVehicle& v) { v.tractionControl.enabled = true; },
        [](Proving& p) {
            p.ground->setSurface({.grip = 0.15f});
            // The target of 100 only keeps the throttle applied. The trial ends after five
            // seconds, and the spin of a rearmost wheel is what counts.
            p.accelerateTo(100, 5);
            return p.modular.leftWheels.back()->state().spinSpeed();
        });
}

TEST_P(Aids, AntiSpinPullsAwayWithOneSideOnIce) {
    expectLower(
        0.7f, [](ModularVehicle& v) { v.antiSpin.enabled = true; }, secondsToPullAwayWithOneSideOnIce);
}

TEST_P(Aids, SoDoesALockedDifferential) {
    expectLower(
        0.7f, [](ModularVehicle& v) { v.differential.type = DifferentialType::Locked; },
        secondsToPullAwayWithOneSideOnIce);
}

TEST_P(Aids, StabilityControlCatchesASlide) {
    expectLower(
        0.7f, [](ModularVehicle& v) { v.stabilityControl.enabled = true; },
        [](Proving& p) {
            p.accelerateTo(70);
            // Only the rearmost tyres lose sideways stiffness, which makes the tail of the bus
            // step out.
            for (Wheel* worn : {p.modular.leftWheels.back().get(), p.modular.rightWheels.back().get()})
                worn->tyre.sideways.stiffness = 0.68f;
            float drift = 0;
            // Two seconds of steering, then two seconds straight. The largest angle over both
            // parts is kept, so a slide that begins after the wheel is straightened counts too.
            for (const float steer : {0.2f, 0.0f})
                p.cruise(70, steer, 2,
                         [&] { drift = std::max(drift, angleBetween(p.bus().forward(), p.body().velocity())); });
            return drift;
        });
}

TEST_P(Aids, TheSteeringAidCalmsAFastTurn) {
    expectLower(
        0.6f,
        [](ModularVehicle& v) {
            v.steeringAid = {SteeringHelpMode::AssistedSteerAngle, 0.4f};
        },
        [](Proving& p) {
            p.accelerateTo(60);
            p.cruise(60, 0.2f, 3);
            // Speed, steering input and time are the same in both runs, so a smaller heading
            // change means a gentler turn.
            return p.yaw();
        });
}

} // namespace
} // namespace vantor
