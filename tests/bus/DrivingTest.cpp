/*
 * Drives whole trips and checks what the bus concludes from them: its start-up state, the
 * passengers' grounds for complaint, collision counts and stored totals. Pedal input runs for a
 * given simulated time, and the flags and counters are read afterwards. Several tests load more
 * than one bus, because static flags and preferences outlive a bus and must not carry the wrong
 * state into the next.
 */
#include "controls/onscreen/BotaoLigaMotor.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/VozesPassageiros.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

class Driving : public BusTest {
protected:
    // Keeps roughly to a speed by giving 0.6 throttle below it and none above, decided anew every
    // tenth of a second. It never brakes, so a bus that is too fast only coasts down.
    void hold(float kmh, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) drive(bus->speedkmh < kmh ? 0.6f : 0, 0, 0, 0.1f);
    }
};

TEST_F(Driving, TheStartUpFollowsItsSettingsAndNeverUndoesTheDriver) {
    load("PAR1200");
    EXPECT_FALSE(bus->onibusLigado);
    engine.advance(5);
    EXPECT_TRUE(bus->motorLigado && bus->freioDeMaoAtivado && shown(bus->chaveAKEYON2[0]));
    EXPECT_EQ(bus->NDR, kGearN);
    // The engine already runs, so turning the key now must leave the bus on.
    bus->ClicouChaveAKEY();
    EXPECT_TRUE(bus->onibusLigado);

    QenPrefs::SetInt("freioEstacionamento", 0);
    load("PAR1200");
    tap("Handbrake");
    engine.advance(5);
    EXPECT_FALSE(bus->freioDeMaoAtivado);

    load("PAR1200");
    // Two seconds in, the starter is still cranking, and the next load takes this bus away. The
    // starter flag is static, so it would stay set for the new bus unless it is cleared.
    engine.advance(2);
    QenPrefs::SetInt("iniciarLigado", 0);
    load("PAR1200");
    EXPECT_FALSE(BotaoLigaMotor::botaoLigaMotorTahApertado) << "a bus that went while cranking kept the starter held";
    engine.advance(5);
    bus->ClicouMarchaD();
    frames(3);
    EXPECT_FALSE(bus->onibusLigado || bus->motorLigado || bus->NDR == kGearD);
}

TEST_F(Driving, TheClassicBusStartsInDriveAndItsEngineFollowsThePower) {
    QENCONTROL::usarNovoAutomatico = false;
    load("zok");
    EXPECT_TRUE(bus->motorLigado && !bus->freioDeMaoAtivado && bus->NDR == kGearD);
    tap("Automatic Reverse");
    drive(1, 0, 0, 3);
    EXPECT_LT(bus->object().position().z, -1);
    // Standing still first makes the speed check below measure only what the throttle adds without
    // power.
    stop();
    tap("Turn on Electric");
    drive(1, 0, 0, 2);
    EXPECT_FALSE(bus->motorLigado);
    EXPECT_LT(bus->speedkmh, 0.1f);
}

TEST_F(Driving, PassengersMindCrawlingUnlessSomethingIsInTheWay) {
    Object::create("voices").add<VozesPassageiros>();
    loadReadyToGo("zok");
    hold(12, 22);
    EXPECT_TRUE(bus->tahDevagar);
    Object& car = Object::create("car");
    car.setTag("AIBus");
    // Placed relative to the bus, which has travelled far from the origin by now.
    car.setPosition(bus->object().toWorldPoint({0, 0.9f, 25}));
    addBox(car, {2, 1.2f, 4});
    frames(2);
    EXPECT_FALSE(bus->tahDevagar);
    car.destroy();
    // Three frames are enough for the flag to return, so an obstacle that goes away does not make
    // the 22 seconds of crawling start over.
    frames(3);
    EXPECT_TRUE(bus->tahDevagar);
    accelerateTo(30);
    EXPECT_FALSE(bus->tahDevagar);
}

TEST_F(Driving, PassengersMindSpeedOutsideAZoneAndLongHardBraking) {
    Object::create("voices").add<VozesPassageiros>();
    loadReadyToGo("zok");
    accelerateTo(73);
    EXPECT_TRUE(bus->tahMuitoRapido);
    Object& zone = Object::create("zone");
    zone.setTag("TgVeloAlta");
    // At 73 km/h the bus covers about 40 m in the two seconds that follow, so it is sure to meet
    // this zone 15 m ahead.
    zone.setPosition(bus->object().toWorldPoint({0, 1, 15}));
    addBoxTrigger(zone, Vec3(6));
    drive(1, 0, 0, 2);
    EXPECT_FALSE(bus->tahMuitoRapido);

    drive(0, 1, 0, 1.3f);
    EXPECT_FALSE(bus->tahFreiandoBruscamente);
    // The pedal stays down from the call before, so the times add up: 1.3 seconds is not yet harsh
    // braking, 1.7 seconds is.
    drive(0, 1, 0, 0.4f);
    EXPECT_TRUE(bus->tahFreiandoBruscamente);
    drive(0, 0, 0, 0.1f);
    EXPECT_TRUE(bus->ASsomFreioPisada->isPlaying());
    load("zok");
    // This flag is static, so the load has to leave it true whatever the trip before it did.
    EXPECT_TRUE(QENControlesBus::podeReclamarVelocidadeAlta);
}

TEST_F(Driving, CollisionsAreCountedByWhatWasHit) {
    loadReadyToGo("zok");
    Object& car = Object::create("car");
    car.setTag("AIBus");
    car.setPosition({0, 0.75f, 12});
    addBox(car, {2, 1.5f, 4});
    car.add<RigidBody>().setMass(1200);
    drive(1, 0, 0, 5);
    EXPECT_GE(bus->reclamacaoBatidaCarros, 1);
    // A hit on traffic must land in one count only.
    EXPECT_EQ(bus->reclamacaoBatidaGenerica, 0);
}

/// The rear section of an articulated bus is a body of its own, and backing it into a car is a collision with traffic.
TEST_F(Driving, ARearSectionBackedIntoACarCountsACollisionWithTraffic) {
    loadReadyToGo("MiBRTS");
    // Finds the rearmost point of the bus along z, which works because it stands unturned at the
    // origin. The car's centre goes 6 m behind that and the car is 4 m long, which leaves a gap of
    // 4 m.
    float rear = 0;
    for (const auto& box : bus->object().getAllInChildren<BoxCollider>())
        rear = std::min(rear, box->worldBounds().min.z);
    Object& car = Object::create("car");
    car.setTag("AIBus");
    car.setPosition({0, 0.75f, rear - 6});
    addBox(car, {2, 1.5f, 4});
    car.add<RigidBody>().setMass(1200);
    bus->ClicouMarchaR();
    drive(1, 0, 0, 6);
    // The car must have been pushed half a metre, or the counts below would say nothing about a
    // collision.
    EXPECT_LT(car.position().z, rear - 6.5f) << "the bus did not reach the car";
    EXPECT_GE(bus->reclamacaoBatidaCarros, 1);
    EXPECT_EQ(bus->reclamacaoBatidaGenerica, 0);
}

TEST_F(Driving, TotalsAddUpOverTripsAndAShiftOfTheWorldIsNoDistance) {
    QenPrefs::SetString("bus", "zok");
    QenPrefs::SetFloat("DPT_zok", 1000);
    QenPrefs::SetInt("CatracadosGeral", 7);
    loadReadyToGo("zok");
    accelerateTo(30);
    stop();
    // The trip began at the origin and ran straight, so z is the distance driven. It has to be
    // read before the world shifts.
    const float driven = bus->object().position().z;
    // Taken for movement, this shift would add about 600 m to the total, far beyond the 1 m
    // tolerance below.
    Scenes::shiftOrigin({0, 0, -600});
    frames(5);
    bus->AddUmPassageiroNaContagem();
    // The stored totals are compared only after the bus is gone. The general count goes from 7 to
    // 8, while the one for this bus goes from nothing to 1.
    unload();
    EXPECT_NEAR(QenPrefs::GetFloat("DPT_zok", 0), 1000 + driven, 1);
    EXPECT_EQ(QenPrefs::GetInt("Catracados_zok", 0), 1);
    EXPECT_EQ(QenPrefs::GetInt("CatracadosGeral", 0), 8);
}

} // namespace
} // namespace vantor
