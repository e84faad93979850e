#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace vantor {

/// Works the interface as a player would: by pointers and keys.
class UiTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// The middle of the reachable widget with that label or name. Fails the test when there is none.
    Vec2 whereIs(std::string_view widget);
    void touch(int finger, Vec2 pixels);
    void lift(int finger);
    void tapAt(Vec2 pixels);
    void click(std::string_view widget) { tapAt(whereIs(widget)); }
    void hold(Key key, bool down = true);
    void type(Key key);
};

} // namespace vantor
