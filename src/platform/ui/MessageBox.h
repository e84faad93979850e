#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// A modal box over everything else. It pops in, also while the game is paused, and goes with its scene.
/// Several may stack; the newest is on top. Escape closes it with no choice made.
class MessageBox : public Component {
public:
    struct Choice {
        std::string label;
        std::function<void()> action; ///< Runs after the box has closed. May be empty.
    };

    /// One to three choices, side by side.
    static MessageBox& show(const std::string& text, std::vector<Choice> choices = {{"OK", {}}},
                            const std::string& title = {});
    static bool anyOpen();

    const std::string& text() const { return text_; }
    void close();

private:
    void onFrame() override;

    std::string text_;
    Ref<Object> panel_;
    float age_ = 0;
};

} // namespace vantor
