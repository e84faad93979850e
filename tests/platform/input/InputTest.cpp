/*
 * Feeds raw key and touch events and steps whole frames to see when they show up as pressed, held
 * and released. Events fed between two frames are spread over later ones, so a tap shorter than a
 * frame is not lost.
 */
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using Edges = EngineTest;

TEST_F(Edges, ATapWithinOneFrameReachesItsKeyAndItsActionForOneFrameEach) {
    const Key key = Input::boundKey("Horn");
    Input::Feed::key(key, true);
    // Both events arrive before the frame, so the release has to wait for the next one.
    Input::Feed::key(key, false);
    frames(1);
    EXPECT_TRUE(Input::pressed(key) && Input::pressed("Horn") && Input::held("Horn"));
    frames(1);
    EXPECT_TRUE(Input::released(key) && Input::released("Horn") && !Input::pressed("Horn"));
    frames(1);
    EXPECT_FALSE(Input::released(key) || Input::released("Horn"));
    EXPECT_EQ(Input::axis("no such axis"), 0);
}

TEST_F(Edges, AQuickTouchIsPressedWhereItLandedBesideAHeldOne) {
    Input::Feed::touch(1, {10, 10});
    Input::Feed::touch(2, {50, 50});
    Input::Feed::touch(2, {90, 50});
    Input::Feed::lift(2);
    frames(1);
    ASSERT_EQ(Input::pointers().size(), 2u);
    // Shows the landing point, not (90, 50), where the finger had moved before the frame.
    EXPECT_EQ(Input::pointers()[1].position, Vec2(50, 50));
    frames(1);
    EXPECT_TRUE(Input::pointers()[1].released);
    frames(1);
    EXPECT_EQ(Input::pointers().size(), 1u);
    // The remaining touch also counts as the left mouse button.
    EXPECT_TRUE(Input::held(Key::MouseLeft));
}

} // namespace
} // namespace vantor
