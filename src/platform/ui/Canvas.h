#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace vantor {

/// The root of a tree of widgets, drawn over the 3D view: parents first, then children in order.
/// Its units scale so that `referenceSize` always fits the window. y runs upwards.
class Canvas : public Component {
public:
    Vec2 referenceSize{1280, 720};
    int order = 0; ///< Higher draws later and takes the pointer first.

    float scale() const; ///< Pixels a unit.
};

/// Places a widget in its parent's rectangle. The object's local z rotation and scale act about the pivot.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}; ///< Shares of the parent's rectangle.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;       ///< Of the pivot, from the anchors.
    Vec2 size{100, 100}; ///< Added to the span of the anchors.

    Rect localRect() const;  ///< In canvas units, about the pivot.
    Rect screenRect() const; ///< In pixels.
    Vec2 screenToLocal(Vec2 pixels) const;
};

namespace Ui {
/// Whether a widget that takes input lies under that window pixel.
bool isOverWidget(Vec2 pixels);
/// Whether a text field has the keyboard.
bool isTyping();
/// The middle of the topmost reachable widget with that label or object name, scrolled into view if need be.
std::optional<Vec2> locate(std::string_view labelOrName);
} // namespace Ui

} // namespace vantor
