#pragma once

#include "platform/ui/Widget.h"

#include <functional>

namespace vantor {

/// Marks what Escape closes: an open list, panel or box. Of those that are showing, the topmost closes, and that Escape
/// goes no further; only when none is open does it reach the scene's own keys.
class Closable : public Widget {
public:
    /// None for a screen that only the game takes away, such as a wait screen: Escape stops there and does nothing, so
    /// that nothing hidden under it hears it.
    std::function<void()> close;
};

} // namespace vantor
