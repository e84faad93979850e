#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace vantor {

/// Lets a menu's scenery follow its widgets, without the menu's rules knowing of the scenery.
class FrameHook : public Component {
public:
    std::function<void()> action;

private:
    void onAfterFrame() override { action(); }
};

/// Calls `show(value)` before the first frame is drawn, and again whenever `read()` gives another value.
template <class Read, class Show> void whenChanged(Object& owner, Read read, Show show) {
    owner.add<FrameHook>().action = [read, show, shown = std::optional<decltype(read())>()]() mutable {
        auto value = read();
        if (shown == value) return;
        shown = value;
        show(value);
    };
}

} // namespace vantor
