/*
 * Drives small scenes built in code and checks the order in which objects and components are
 * created, enabled, started, disabled and destroyed. Witness components write their object's name
 * and the step into one shared list, and a test compares that whole list, so an extra, missing or
 * misplaced callback fails it. The engine moves only when a test calls frames() or
 * engine.advance(), which lets a check look at the state between a request and the end of the
 * frame. Routines, timers, queued jobs, faults and reparenting are tested the same way.
 */
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TaskQueue.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the tests and is not cleared by the fixture itself. startedWitness() clears it and
// takeEvents() empties it, so what one test leaves behind is gone only once one of these has run.
std::vector<std::string> events;

// Hands out the list and leaves it empty, so a second check in the same test sees only what
// happened since the first.
std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

class Witness : public Component {
public:
    // Runs inside onCreate, after "create" is noted, so whatever it does falls before this
    // component's own "enable".
    std::function<void(Witness&)> whenCreated;
    std::function<void(Witness&)> eachFrame;

    Routine tick(float period) {
        // Lives in the routine's own frame. The loop below has no way out of its own, so
        // "released" appears when the routine is ended from outside.
        const ScopeGuard guard([this] { note("released"); });
        while (true) co_await tickOnce(period);
    }
    Routine load(std::string scene) {
        const bool loaded = co_await Scenes::loadAdditive(scene);
        note(loaded ? "resumed" : "nothing loaded");
    }

private:
    Routine tickOnce(float period) {
        co_await seconds(period);
        note("tick");
    }
    void note(const char* step) { events.push_back(object().name() + " " + step); }
    void onCreate() override {
        note("create");
        if (whenCreated) whenCreated(*this);
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        if (eachFrame) eachFrame(*this);
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class Life : public EngineTest {
protected:
    // One frame carries the new component through create, enable and start. Clearing afterwards
    // drops those events, and those of other witnesses, so a test begins with an empty list.
    Witness& startedWitness(const char* name) {
        auto& witness = Object::create(name).add<Witness>();
        frames(1);
        events.clear();
        return witness;
    }
};

TEST_F(Life, ASceneIsBuiltWholeThenCreatedInTreeOrderAndJoinedByItsCompanionsBeforeItStarts) {
    Scenes::add("companion", [] { Object::create("extra").add<Witness>(); });
    Scenes::add("map", [] {
        Object& a = Object::create("a");
        Object& b = Object::create("b");
        // Switches its own object off during create, which is why the expected list has "b create"
        // but neither an enable nor a start for b.
        b.add<Witness>().whenCreated = [](Witness& self) { self.object().setActive(false); };
        // The child's Witness is added before that of a, yet "a create" comes first: the tree
        // decides the order, not the order of the calls to add.
        a.addChild("child").add<Witness>();
        // Finding b here shows that the builder has run to its end before the first create, since
        // b's own create comes later.
        a.add<Witness>().whenCreated = [](Witness&) {
            EXPECT_TRUE(findObject("b"));
            Scenes::loadAdditive("companion");
        };
        // Inactive before creation begins, so nothing at all is noted for it until it is switched
        // on below.
        a.addChild("asleep").add<Witness>().object().setActive(false);
    });
    Scenes::load("map");
    frames(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a create", "a enable", "child create", "child enable", "b create",
                                          "extra create", "extra enable", "a start", "child start", "extra start"));
    // Create and enable follow at once within setActive(). No start is listed, because no frame
    // has run since.
    findObject("a")->findChild("asleep")->setActive(true);
    EXPECT_THAT(takeEvents(), ElementsAre("asleep create", "asleep enable"));
}

TEST_F(Life, ALoaderResumesBetweenCreateAndStartAndNewRootsBelongToTheMap) {
    Scenes::add("tile",
                [] { Object::create("tile").add<Witness>().whenCreated = [](Witness&) { Object::create("spawn"); }; });
    auto& loader = startedWitness("loader");
    loader.startRoutine(loader.load("tile"));
    // An unknown scene does not throw or leave the routine waiting: it resumes with false.
    loader.startRoutine(loader.load("no such tile"));
    frames(6);
    EXPECT_THAT(takeEvents(),
                ElementsAre("tile create", "tile enable", "loader resumed", "tile start", "loader nothing loaded"));
    Scenes::unload("tile");
    // Loading an unknown map must leave the present one standing, otherwise "spawn" would be gone.
    // It was created during the tile's create, after the tile was built, so unloading the tile
    // does not take it along either.
    Scenes::load("no such map");
    frames(1);
    EXPECT_FALSE(findObject("tile"));
    EXPECT_TRUE(findObject("spawn"));
}

TEST_F(Life, DestructionWaitsForTheFramesEndAndThenEmptiesEveryLink) {
    auto& witness = startedWitness("a");
    const Ref<Witness> link = witness;
    const Ref<Object> child = witness.object().addChild("child");
    witness.object().destroy();
    // Until the frame ends the component still exists and links to it hold, although a search by
    // path no longer finds the child.
    EXPECT_TRUE(link);
    EXPECT_FALSE(findObject("a/child"));
    frames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a destroy"));
    // A new object of the same kind may land at the freed address. A link that compared addresses
    // alone would come back to life here.
    Object::create("reuses the memory").add<Witness>();
    EXPECT_FALSE(link);
    EXPECT_THROW(child->name(), std::logic_error);
}

TEST_F(Life, AFaultCostsOnlyItsOwnCallbackAndIsLoggedOnce) {
    int ran = 0;
    // Reaching through an empty Ref is the fault, and it happens again in each of the three
    // frames.
    startedWitness("broken").eachFrame = [](Witness&) { Ref<Object>()->destroy(); };
    Object::create("suicidal").add<Witness>().eachFrame = [](Witness& self) { self.object().destroyNow(); };
    // Counts its own calls. Three frames must give 3, whatever the other two objects do in theirs.
    Object::create("healthy").add<Witness>().eachFrame = [&](Witness&) { ++ran; };
    frames(3);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(log.count("Fault in"), 1);
    // Stands for the three frames with a fault, whereas the log holds a single line for them.
    expectedFaults = 3;
}

TEST_F(Life, ARoutineEndsWithItsOwnerOrWhenItsObjectIsSwitchedOff) {
    auto& witness = startedWitness("a");
    const RoutineHandle handle = witness.startRoutine(witness.tick(1));
    // Disabling the component alone leaves its routine running, hence "a tick" after "a disable".
    // Switching the object off is what ends it.
    witness.setEnabled(false);
    engine.advance(1);
    witness.object().setActive(false);
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a tick", "a released"));
    EXPECT_FALSE(handle.running());

    // The component is still disabled, so no enable is noted here and no disable when it is
    // destroyed. It can start a routine all the same.
    witness.object().setActive(true);
    witness.startRoutine(witness.tick(1));
    witness.destroy();
    engine.advance(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a released", "a destroy"));
}

TEST_F(Life, TimersStackRunWhileInactiveAndStandStillAtTimeScaleZero) {
    auto& witness = startedWitness("a");
    int fired = 0;
    // Both timers carry the same name and run side by side. Each fires at 0.5 and 1.5 seconds, so
    // two seconds give 4, and one cancelTimer() must stop both.
    for (int i = 0; i < 2; ++i) witness.repeatTimer("count", 0.5f, 1, [&] { ++fired; });
    witness.object().setActive(false);
    engine.advance(2);
    EXPECT_EQ(fired, 4);
    Time::setScale(0);
    engine.advance(5);
    Time::setScale(1);
    witness.cancelTimer("count");
    engine.advance(5);
    EXPECT_EQ(fired, 4);
}

TEST_F(Life, QueuedJobsRunInOrderAndAreDroppedWithTheirOwner) {
    auto& owner = startedWitness("owner");
    std::vector<int> done;
    // The index is captured by value because the jobs run after the loop has ended. After one
    // frame some must still be waiting, so the queue spreads them over several frames.
    for (int i = 0; i < 40; ++i) TaskQueue::post([&, i] { done.push_back(i); });
    // If this job outlived its owner, the list would have 41 entries and a -1 after the larger
    // numbers, and both checks at the end would fail.
    TaskQueue::post(owner, [&] { done.push_back(-1); });
    owner.destroy();
    frames(1);
    EXPECT_LT(done.size(), 40u);
    frames(5);
    EXPECT_EQ(done.size(), 40u);
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

TEST(Quitting, DestroysTheScenesBeforeTheKeptObjects) {
    {
        // Held in a block of its own so that the engine is destroyed before the events are read.
        // The fixture's engine would outlive the test's body.
        Engine engine({});
        Object::create("kept").add<Witness>().object().keepAcrossScenes();
        Object::create("scene").add<Witness>();
        events.clear();
    }
    EXPECT_THAT(takeEvents(), ElementsAre("scene disable", "scene destroy", "kept disable", "kept destroy"));
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    Object& parent = Object::create("parent");
    parent.setPose({5, 0, 0}, fromEuler({0, 90, 0}));
    parent.setLocalScale(Vec3(2));
    Object& child = Object::create("child");
    child.setPosition({7, 1, 0});
    ASSERT_TRUE(child.setParent(parent));
    EXPECT_LT(distance(child.position(), Vec3(7, 1, 0)), 1e-5f);
    // The child lies (2, 1, 0) from the parent. A turn of 90 degrees points the parent's z axis
    // along world x, and its scale of 2 halves the distances, which gives (0, 0.5, 1).
    EXPECT_LT(distance(child.localPosition(), Vec3(0, 0.5f, 1)), 1e-5f);
    EXPECT_FLOAT_EQ(child.worldScale().x, 1);
    // The parent would become a descendant of itself. The refusal is reported by the result, and
    // the search below confirms that the tree did not change.
    EXPECT_FALSE(parent.setParent(child));

    Scenes::shiftOrigin({-100, 0, 0});
    EXPECT_NEAR(child.position().x, -93, 1e-4f);
    EXPECT_THAT(findObjects("child/parent"), IsEmpty());
}

} // namespace
} // namespace vantor
