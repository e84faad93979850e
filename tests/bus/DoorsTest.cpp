/*
 * Puts a bus on the road through BusTest and checks its doors, stop bell, places for passengers,
 * turnstile and body mass. Each test loads its own bus, then alternates taps or pedals with
 * simulated time and reads the bus's public state. Preferences and static switches are set ahead
 * of the load they should affect.
 */
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/Passageiros.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

using Doors = BusTest;

TEST_F(Doors, TheInterlockKeepsDoorsShutWhileMovingAndHoldsTheBusWhileOneIsOpen) {
    loadReadyToGo("zok");
    accelerateTo(10);
    tap("Right Door 1");
    EXPECT_FALSE(doors->PortasDireitas[0]->tahAberta);
    stop();
    tap("Right Door 1");
    drive(0, 1, 0, 0.6f);
    // Full throttle for three seconds has to leave the bus standing, which shows that the open
    // door holds it. The door is closed again below, or accelerateTo(10) could not get there.
    drive(1, 0, 0, 3);
    EXPECT_TRUE(bus->R1open);
    EXPECT_LT(bus->speedkmh, 0.1f);
    tap("Right Door 1");
    accelerateTo(10);

    QenPrefs::SetInt("travaDasPortas", 0);
    loadReadyToGo("zok");
    accelerateTo(10);
    tap("Right Door 1");
    EXPECT_TRUE(bus->R1open);
}

TEST_F(Doors, ShiftPicksTheLeftSideAndAMissingDoorOrSoundDoesNoHarm) {
    loadReadyToGo("vip14p");
    // With this sound gone, opening L2 is expected to play ASsomPorta2Abre.
    bus->ASsomPortaEsquerda2Abre = nullptr;
    bus->ASsomPorta2Fecha = nullptr;
    Input::Feed::key(Key::LeftShift, true);
    tap("Right Door 2");
    tap("Right Door 4");
    EXPECT_TRUE(bus->L2open);
    EXPECT_FALSE(bus->R2open);
    EXPECT_TRUE(bus->ASsomPorta2Abre->isPlaying());
}

TEST_F(Doors, TheBellRingsOnceUntilAnExitDoorClearsTheRequest) {
    QENCONTROL::usarCobrador = true;
    loadReadyToGo("zok");
    bus->LigaParadaSolicitada(true);
    EXPECT_TRUE(bus->ASsomCampainha->isPlaying());
    // Five seconds let the bell fall silent, so a bell heard after the second request would be a
    // new ring.
    engine.advance(5);
    bus->LigaParadaSolicitada(true);
    EXPECT_FALSE(bus->ASsomCampainha->isPlaying());

    tap("Right Door 1"); // An entrance.
    EXPECT_TRUE(glows(bus->texObjParadaSolicitada));
    tap("Right Door 2");
    EXPECT_FALSE(glows(bus->texObjParadaSolicitada) || bus->jaTocouCampainha);
    engine.advance(15);
    EXPECT_EQ(log.count("Cobrador bateu o aviso"), 1);
}

TEST_F(Doors, SeatsGoFirstAndAPlaceThatNobodyTookIsFreedAgain) {
    load("zok");
    Passageiros& person = Object::create("person").add<Passageiros>();
    const size_t seats = doors->pedsSentados.size();
    // Asks for exactly as many places as exist. With 30 seats and 10 standing places, requests 0
    // to 29 must sit, 30 to 39 must stand, and the one after the loop is refused.
    for (size_t i = 0; i < seats + doors->pedsEmPe.size(); ++i) {
        ASSERT_TRUE(doors->ReservaLugar(person.object()));
        ASSERT_EQ(person.passageiroSentadoNoBusao, i < seats);
    }
    EXPECT_FALSE(doors->ReservaLugar(person.object()));
    const auto boarded = person.meuLugarNoBusao->get<lugarNoBusao>();
    // Only the last place given out is marked as really taken. After 10.5 seconds it must still be
    // held, while the first seat, reserved but never marked, is free.
    boarded->temGenteMesmo = true;
    engine.advance(10.5f);
    EXPECT_TRUE(boarded->tahOcupado);
    EXPECT_FALSE(doors->listaLugaresSentados[0]->tahOcupado);
}

TEST_F(Doors, TheTurnstileTurnsWithoutItsSoundAndTheLastPassengerOffRestoresTheMass) {
    QenPrefs::SetInt("somValidadorCatraca", 0);
    load("zok");
    const Quat rest = bus->catracaATU1[0]->localRotation();
    bus->TocaValidador();
    bus->TocaCatraca();
    engine.advance(0.5f);
    EXPECT_NEAR(angleBetween(bus->catracaATU1[0]->localRotation(), rest), 45, 3);
    engine.advance(0.6f);
    EXPECT_LT(angleBetween(bus->catracaATU1[0]->localRotation(), rest), 0.1f);

    bus->qtdePassageirosNoBusao = 1;
    bus->AlteraMassaBusao(80);
    EXPECT_EQ(bus->corpoRigido->mass(), bus->massaPadraoDoBusao + 80);
    bus->qtdePassageirosNoBusao = 0;
    // The amounts differ on purpose: 80 on and 60 off would leave 20 kg. The zero passenger count
    // set just before is what brings back the exact standard mass.
    bus->AlteraMassaBusao(-60);
    EXPECT_EQ(bus->corpoRigido->mass(), bus->massaPadraoDoBusao);
}

} // namespace
} // namespace vantor
