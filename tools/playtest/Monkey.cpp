/*
 * Feeds random keys, clicks, touches and scrolls into the game's input, at most one such action a
 * step. Pressed keys are remembered from step to step, so that they can be released later, at the
 * latest by the destructor. Fingers are not remembered, so the destructor lifts them all.
 */
#include "Monkey.h"

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"

namespace vantor {
namespace {

constexpr int kFingers = 3;
constexpr std::size_t kMostHeldKeys = 3;

} // namespace

Monkey::~Monkey() {
    for (Key key : held_) Input::Feed::key(key, false);
    for (int finger = 0; finger < kFingers; ++finger) Input::Feed::lift(finger);
}

Vec2 Monkey::somewhere() {
    // Mostly on a widget, or it would seldom get past a menu.
    constexpr int kTries = 12;
    Vec2 point;
    // If no try lands on a widget, the last point stands.
    for (int i = 0; i < kTries; ++i) {
        point = Vec2{rng_.value(), rng_.value()} * Graphics::screenSize();
        if (Ui::isOverWidget(point)) break;
    }
    return point;
}

void Monkey::toggleKey() {
    // With three keys down the oldest must go; with one or two, chance decides between releasing
    // and pressing.
    if (held_.size() >= kMostHeldKeys || (!held_.empty() && rng_.chance(0.5f))) {
        Input::Feed::key(held_.front(), false);
        held_.erase(held_.begin());
        return;
    }
    constexpr Key kFavourites[] = {Key::Up,     Key::Up, Key::Left,    Key::Right,     Key::M,         Key::Period,
                                   Key::Return, Key::C,  Key::LeftAlt, Key::LeftShift, Key::MouseRight};
    held_.push_back(rng_.chance(0.5f) ? rng_.pick(kFavourites) : Key(rng_.range(int(Key::A), int(Key::Menu) + 1)));
    Input::Feed::key(held_.back(), true);
}

void Monkey::step() {
    switch (rng_.range(0, 60)) {
    case 0:
    case 1:
    case 2: toggleKey(); break;
    case 3:
        Input::Feed::mouseMove(somewhere());
        Input::Feed::key(Key::MouseLeft, true);
        Input::Feed::key(Key::MouseLeft, false);
        break;
    // The finger stays down until a later step happens to lift it.
    case 4: {
        const int finger = rng_.range(0, kFingers);
        Input::Feed::touch(finger, somewhere());
        break;
    }
    case 5:
    case 6: Input::Feed::lift(rng_.range(0, kFingers)); break;
    case 7: Input::Feed::scroll(rng_.range(-2.0f, 2.0f)); break;
    // The other draws do nothing, which leaves the game frames without new input.
    default: break;
    }
}

} // namespace vantor
