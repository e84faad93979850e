#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace vantor {

enum class Font { Regular, Bold, Digital, Icons };
enum class Align { Start, Center, End }; ///< Start is left, or top.

/// UTF-8 text in its UiRect.
class Label : public Component {
public:
    std::string text;
    Font font = Font::Regular;
    float fontSize = 20;
    Color color;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool shrinkToFit = true;
};

} // namespace vantor
