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
    Rect area() const;   ///< The window, in units.
    /// Back to front.
    static std::vector<Canvas*> allRunning();

private:
    void onEnable() override;
    void onDisable() override;
};

/// Shares of a rectangle, to anchor at.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

/// Where a widget lies in its parent's rectangle.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f}; ///< Shares of the parent's rectangle.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;       ///< Of the pivot, from the anchors.
    Vec2 size{100, 100}; ///< Added to the span of the anchors.
    float grow = 0;      ///< In a row or column: its share of the spare room, in place of a size.

    /// The whole parent, less a margin on every side.
    static Place fill(float margin = 0) { return inset(margin, margin, margin, margin); }
    static Place inset(float left, float top, float right, float bottom);
    /// Against that corner or edge of the parent; `margin` moves it inwards (or right and up from a middle).
    static Place at(Vec2 anchor, Vec2 margin, Vec2 size);
    /// For a child of a row, column or grid, which sets the rest. Elsewhere it is centred.
    static Place sized(float width, float height) { return {.size = {width, height}}; }
    static Place growing(float share, float height) { return {.size = {0, height}, .grow = share}; }

    /// About the pivot, in a parent of that size.
    Rect rectIn(Vec2 parentSize) const;
    Vec2 pivotIn(const Rect& parent) const;
};

/// Places a widget. The object's local z rotation and scale act about the pivot.
class UiRect : public Component, public Place {
public:
    void setPlace(const Place& place) { static_cast<Place&>(*this) = place; }

    Rect localRect() const;  ///< In canvas units, about the pivot.
    Rect screenRect() const; ///< In pixels.
    Vec2 screenToLocal(Vec2 pixels) const;
};

namespace Ui {
/// Whether a widget that takes input lies under that window pixel.
bool isOverWidget(Vec2 pixels);
/// Whether the mouse is the interface's: over a widget that takes input, or pressing one. Then it steers nothing,
/// and a click of it (Key::MouseLeft) reaches nothing under the interface.
bool ownsMouse();
/// Whether a text field has the keyboard.
bool isTyping();
/// The middle of the topmost reachable widget with that label or object name, scrolled into view if need be.
std::optional<Vec2> locate(std::string_view labelOrName);
} // namespace Ui

} // namespace vantor
