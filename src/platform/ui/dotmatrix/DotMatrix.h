#pragma once

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <deque>
#include <string>

namespace vantor {

/// A display of lit dots, seven high. It makes its own renderer: a panel of `size`, centred on its object and read
/// from the object's -z side. Commands run first in, first out; a text stays until the next text or clear.
class DotMatrix : public Component {
public:
    // Set these before the create step.
    int letters = 5;
    Vec2 size{1.0f, 0.3f}; ///< Metres.
    Color litColor = Color::hex(0xffa216);

    void queueText(std::string text);
    void queuePause(float seconds);
    void queueClear() { queueText({}); }
    /// Drops the queue and shows the text at once.
    void setText(std::string text);
    const std::string& text() const { return text_; }

private:
    struct Command {
        std::optional<std::string> text;
        float pause = 0;
    };

    void onCreate() override;
    void onFrame() override;
    void queue(Command command);
    void show(std::string text);

    std::deque<Command> commands_;
    std::string text_;
    MaterialPtr material_;
};

} // namespace vantor
