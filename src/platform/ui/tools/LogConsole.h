#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Button;
class LogView;

/// The log on screen, for modders: a small tab that counts the errors and opens the list. It goes with its scene.
class LogConsole : public Component {
public:
    /// Makes one unless there is one.
    static LogConsole& show();

private:
    void onFrame() override;

    Ref<Button> tab_;
    Ref<LogView> view_;
};

} // namespace vantor
