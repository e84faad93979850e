#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Fills its UiRect with a colour or a picture.
class Image : public Component {
public:
    TexturePtr texture; ///< None gives a plain colour.
    Color color;
    Rect uvArea{{0, 0}, {1, 1}};
    float cornerRadius = 0;
    bool preserveAspect = false;
    float radialFill = 1;   ///< The share that shows, clockwise from the top.
    bool takesInput = true; ///< Even at alpha 0, but not while disabled.
};

} // namespace vantor
