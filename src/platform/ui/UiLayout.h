#pragma once

#include "platform/ui/Canvas.h"

namespace vantor {

/// Places its object's active children, from the top left, and takes over their anchors.
class UiLayout : public Component {
public:
    enum class Kind {
        Row,    ///< Children keep their width or grow, and take the row's height.
        Column, ///< Children keep their height or grow, and take the column's width.
        Grid,   ///< Children share the width in `columns` equal parts, and keep their height.
    };

    Kind kind = Kind::Column;
    int columns = 2;
    float spacing = 0;
    float padding = 0;
    /// Sets its own width (a row) or height to what the children need. The edge that it is anchored to stays put.
    bool fitsContent = false;

    /// Brings every layout, fitted label and scroll list of a canvas up to date.
    static void refresh(const Canvas& canvas);

private:
    static void refresh(Object& object, Vec2 parentSize);
    /// Gives the length that the children take.
    float arrange(Vec2 size);
    float arrangeLine(const std::vector<UiRect*>& items, Vec2 room, int axis) const;
    float arrangeGrid(const std::vector<UiRect*>& items, float width) const;
    void put(UiRect& item, Vec2 fromTopLeft, Vec2 size) const;
};

} // namespace vantor
