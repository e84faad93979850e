/*
 * Takes passengers through whole rides: from a stop into the bus, to a place of their own, and out
 * again, with trouble thrown in on the way. A test loads a bus first, because the stop is built at
 * the position of the bus, then adds the stop with its people, opens the doors, and advances the
 * engine until riders have settled or left. The results are read from the counters of the bus, the
 * parents of the riders and the log.
 */
#include "bus/doors/Catraca.h"
#include "content/buses/BusDescription.h"
#include "content/people/People.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "passengers/PathBus.h"
#include "passengers/QENBusStop.h"
#include "passengers/VozesPassageiros.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "support/BusTest.h"

#include <set>

namespace vantor {
namespace {

class RideTest : public BusTest {
protected:
    RideTest() {
        registerPeople();
        QENCONTROL::porcentagemPassageiros = 1;
    }

    // Puts a new stop with this many people where the bus stands now, in place of any earlier one.
    // The side and the standing spots are set before the people are spawned, as spawning depends
    // on them.
    void addStop(int people, bool left = false) {
        if (busStop) busStop->object().destroyNow();
        Object& bay = Object::create("stop");
        bay.setPosition(bus->object().position());
        bay.setTag(QENBusStop::kTag);
        addBoxTrigger(bay, {3, 6, 20}, {0, 2.5f, 0});
        busStop = bay.add<QENBusStop>();
        busStop->ehEsquerda = left;
        busStop->posicoesEmPe = bay.addChild("spots");
        // The spots form two staggered rows: the first is 2.8 to the side at z 7, the second 3.8
        // at z 6.4, the third 2.8 again at z 5.8. A left stop mirrors the sideways offset.
        for (int i = 0; i < people; ++i)
            busStop->posicoesEmPe->addChild("spot", {(left ? -1 : 1) * (2.8f + i % 2), 0.15f, 7 - 0.6f * i});
        busStop->SpawnPedsAgora();
    }

    // Toggles only the doors that are not yet in the wanted state, since toggling one that is
    // would undo it. It does not wait for the doors to finish moving.
    void setDoors(bool open, bool left = false) {
        for (int i = 0; doors->door(left, i); ++i) {
            if (doors->door(left, i)->tahAberta != open) doors->toggleDoor(left, i);
        }
    }

    // Advances the game in steps of 0.1 seconds until the condition holds or the time is up. The
    // condition is tested before the first step, so one that already holds costs no time.
    bool waitFor(const std::function<bool()>& done, float seconds = 120) {
        for (float time = 0; time < seconds && !done(); time += 0.1f) engine.advance(0.1f);
        return done();
    }

    std::vector<Ref<Passageiros>> riders() { return bus->object().getAllInChildren<Passageiros>(); }

    // A rider is placed once parented to the reserved place and less than 0.01 from its origin.
    // The number must match exactly, so one rider too many fails as well.
    bool allPlaced(int count) {
        const auto isPlaced = [](const auto& rider) {
            return rider->object().parent() == rider->meuLugarNoBusao &&
                   length(rider->object().localPosition()) < 0.01f;
        };
        return waitFor([&] { return std::ranges::count_if(riders(), isPlaced) == count; });
    }

    bool allAlight() {
        for (const auto& person : findComponents<Passageiros>()) person->VaiDescerNoFinalAgora();
        return waitFor([&] { return bus->qtdePassageirosNoBusao == 0; });
    }

    void boardOne(const char* code) {
        loadReadyToGo(code);
        addStop(1);
        setDoors(true);
        ASSERT_TRUE(allPlaced(1));
    }

    Ref<QENBusStop> busStop;
};

TEST_F(RideTest, EveryBusTakesPeopleInAndLetsThemOutOnEachSideThatHasDoors) {
    constexpr int kPeople = 8;
    for (const BusDescription& description : busDescriptions()) {
        load(description.code);
        for (const bool left : {false, true}) {
            if (left && doors->PortasEntradasEsquerdas.empty()) continue;
            SCOPED_TRACE(description.code + (left ? " left" : " right"));
            // Mass and count are noted before boarding because the same bus goes on to serve its
            // other side, and the count of the session is not reset in between.
            const float emptyMass = bus->corpoRigido->mass();
            const int carried = bus->qtdeCatracadosSessao;
            addStop(kPeople, left);
            setDoors(true, left);
            ASSERT_TRUE(allPlaced(kPeople));
            // Two riders sharing a place would collapse into one entry and leave the set smaller
            // than the number of people.
            std::set<Object*> places;
            for (const auto& rider : riders()) {
                places.insert(rider->meuLugarNoBusao.get());
                if (!bus->posCatraca || left) continue;
                // Whoever has a place behind the turnstile must have passed it, and whoever has
                // one in front must not have.
                EXPECT_EQ(rider->jaPassouNaCatraca, !rider->ehLugarAntesDaCatraca);
            }
            EXPECT_EQ(int(places.size()), kPeople);
            // At least 60 for each person: 8 people add 480 or more.
            EXPECT_GE(bus->corpoRigido->mass(), emptyMass + 60 * kPeople);

            setDoors(false, left);
            for (const auto& rider : riders()) rider->VaiDescerNoFinalAgora();
            engine.advance(15);
            EXPECT_EQ(bus->qtdePassageirosNoBusao, kPeople) << "left by a shut door";
            setDoors(true, left);
            ASSERT_TRUE(allAlight());
            // Checked only once everyone is off: by then even those who sat in front of the
            // turnstile must have been counted.
            EXPECT_EQ(bus->qtdeCatracadosSessao, carried + kPeople);
            EXPECT_NEAR(bus->corpoRigido->mass(), emptyMass, 0.1f);
            setDoors(false, left);
        }
    }
    EXPECT_FALSE(log.has("Faltou"));
}

TEST_F(RideTest, AFullBusShutDoorsStaleReservationsAndAnOriginShiftLoseNobody) {
    load("PAR1200");
    // Four seats and no standing room are left for the ten people at the stop.
    doors->listaLugaresSentados.resize(4);
    doors->listaLugaresEmPe.clear();
    addStop(10);
    engine.advance(12); // Long enough for the bus to free the places and hand them out again.
    setDoors(true);
    ASSERT_TRUE(waitFor([&] { return bus->qtdePassageirosNoBusao == 1; }));
    setDoors(false);
    Scenes::shiftOrigin({500, 0, -500});
    engine.advance(5);
    EXPECT_EQ(bus->qtdePassageirosNoBusao, 1);
    setDoors(true);
    EXPECT_TRUE(allPlaced(4));
    // The six left over get another 40 seconds in which to board wrongly.
    engine.advance(40);
    EXPECT_EQ(bus->qtdePassageirosNoBusao, 4);
}

TEST_F(RideTest, TheTurnstileIsFreedWhenItsHolderIsSwitchedOff) {
    load("t14");
    // With no seat in front of the turnstile, all who want to sit have to pass it.
    for (const auto& place : doors->listaLugaresSentados) place->ehAntesDaCatraca = false;
    addStop(3);
    setDoors(true);
    const auto turnstile = bus->posCatraca->get<Catraca>();
    ASSERT_TRUE(waitFor([&] { return bool(turnstile->passageiroNaCatraca); }));
    turnstile->passageiroNaCatraca->object().setActive(false);
    // Three came and one was switched off while holding the turnstile, so the other two can only
    // sit down if it is released.
    EXPECT_TRUE(allPlaced(2));
}

/// A median stop's platform is on the left: a bus with no doors there lets nobody off onto the road on its right.
TEST_F(RideTest, NobodyGetsOffOnTheSideAwayFromTheStop) {
    boardOne("zok");
    ASSERT_EQ(bus->qtdePortasEsquerdas, 0);
    bus->proximoPontoEhEsquerda = true;
    for (const auto& rider : riders()) rider->VaiDescerNoFinalAgora();
    engine.advance(30);
    EXPECT_EQ(bus->qtdePassageirosNoBusao, 1) << "got off onto the road";

    // The riders are not told again: the request made above has to outlast the wait.
    bus->proximoPontoEhEsquerda = false;
    EXPECT_TRUE(waitFor([&] { return bus->qtdePassageirosNoBusao == 0; }));
}

TEST_F(RideTest, BrokenPathsStrandNobody) {
    load("t14");
    for (const auto& point : bus->object().getAllInChildren<PathBus>()) {
        // The points jump riders onwards, and those tagged as exits are removed, so the way out
        // has to be found without them.
        point->teleportaProProximo = true;
        if (point->object().hasTag(PathBus::kExitTag)) point->destroyNow();
    }
    addStop(2);
    setDoors(true);
    ASSERT_TRUE(allPlaced(2));
    EXPECT_TRUE(allAlight());
    EXPECT_EQ(log.count("Faltou um path"), 2);
}

TEST_F(RideTest, OnlyInTownDoRidersRingAndAMissedStopIsComplainedOfOnce) {
    // The voices have to be there before anyone boards, as the greeting is looked for straight
    // after boarding.
    instantiate(Resources::load<Template>("vozesPassageiros"));
    boardOne("t14");
    EXPECT_TRUE(log.has("vai falar Saudacao"));
    setDoors(false);
    // The stop goes 60 ahead of the bus, so that the drive below passes it without stopping.
    busStop->object().setPosition(bus->object().toWorldPoint({0, 0, 60}));
    engine.advance(10);
    const auto rider = riders().front();
    // The road setting comes first: the town pass leaves both flags set, after which it could no
    // longer be shown that they stay unset.
    for (const bool road : {true, false}) {
        QENCONTROL::ehRodoviario = road;
        for (int i = 0; i < 50; ++i) rider->DecideSeVaiDescer();
        EXPECT_EQ(rider->vaiDescer, !road);
        EXPECT_EQ(bus->jaTocouCampainha, !road);
    }
    drive(1, 0, 0, 20);
    EXPECT_EQ(bus->reclamacaoNaoParouDesembarque, 1);
    EXPECT_TRUE(log.has("vai falar PassouDoPonto"));
}

TEST_F(RideTest, RidersKeepTheirSeatsAndComplainOfSpeedAloud) {
    instantiate(Resources::load<Template>("vozesPassageiros"));
    boardOne("t14");
    setDoors(false);
    // Lowered so that the short drive is enough to exceed it.
    bus->maxSpeedToComplain = 20;
    drive(1, 0, 0.1f, 24);
    EXPECT_TRUE(allPlaced(1));
    EXPECT_GT(bus->reclamacaoVelocidadeAlta, 0);
    EXPECT_TRUE(log.has("vai falar VelocidadeAlta") || log.has("vai falar Reclamacoes"));
}

TEST_F(RideTest, RidersComplainOfHardBrakingAndOfCrawling) {
    instantiate(Resources::load<Template>("vozesPassageiros"));
    boardOne("t14");
    setDoors(false);
    drive(1, 0, 0, 22);
    // A rider takes stock every ten seconds: let that fall within the braking.
    riders()[0]->contadorTempoFala = 8.2f;
    // With the counter at 8.2, ten seconds are reached 1.8 seconds into these five of braking.
    drive(0, 1, 0, 5);
    EXPECT_EQ(bus->reclamacaoFreada, 1);

    // Set so high that any speed the bus reaches here counts as crawling.
    bus->minSpeedToComplain = 200;
    drive(0.3f, 0, 0.3f, 60);
    EXPECT_GT(bus->reclamacaoVelocidadeBaixa, 0);
    EXPECT_TRUE(log.has("vai falar VelocidadeBaixa"));
}

} // namespace
} // namespace vantor
