#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Widget.h"
#include "platform/ui/text/TextLayout.h"

#include <string>

namespace vantor {

/// With Icons the text is an icon's name: one of data/ui/icons.json, or a Material icon such as "home".
enum class Font { Regular, Bold, Digital, Icons };
enum class Align { Start, Center, End }; ///< Start is left, or top.

/// UTF-8 text in its UiRect.
class Label : public Widget {
public:
    std::string text;
    Font font = Font::Regular;
    float fontSize = 20;
    Color color;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool shrinkToFit = true;
    bool fitsHeight = false; ///< Sets its UiRect's height to what the text needs.
    bool shadowed = false;   ///< For text straight over the 3D view.

    void draw(UiPainter& painter, const Rect& rect) override;
    /// The room that the text takes in a box, after any shrinking.
    Vec2 measure(Vec2 box);

private:
    struct Key {
        std::string text;
        Font font = Font::Regular;
        float size = 0;
        Vec2 box;
    };

    void layOut(Vec2 box);

    Key laidOut_;
    TextLayout layout_;
    float fittedSize_ = 0;
};

} // namespace vantor
