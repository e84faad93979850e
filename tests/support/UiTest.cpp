/*
 * Turns a player's gestures into input events, running a frame after each press, release or touch
 * so that the interface sees them one by one.
 */
#include "support/UiTest.h"

namespace vantor {

Vec2 UiTest::whereIs(std::string_view widget) {
    const auto found = Ui::locate(widget);
    EXPECT_TRUE(found) << "cannot reach " << widget;
    // EXPECT_TRUE doesn't end the test, so a missing widget still needs a point.
    return found.value_or(Vec2(-1));
}

void UiTest::touch(int finger, Vec2 pixels) {
    Input::Feed::touch(finger, pixels);
    frames(1);
}

void UiTest::lift(int finger) {
    Input::Feed::lift(finger);
    frames(1);
}

void UiTest::tapAt(Vec2 pixels) {
    Input::Feed::mouseMove(pixels);
    type(Key::MouseLeft);
}

void UiTest::hold(Key key, bool down) {
    Input::Feed::key(key, down);
    frames(1);
}

void UiTest::type(Key key) {
    hold(key);
    hold(key, false);
}

} // namespace vantor
