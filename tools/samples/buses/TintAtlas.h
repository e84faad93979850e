#pragma once

#include <array>
#include <map>

#include "content/buses/model/Shape.h"
#include "platform/files/Picture.h"

namespace vantor::samples {

/// The built-in buses tint one grey atlas with their vertices, but a 3DS file has no vertex colours. This paints
/// a new atlas with a cell for each tint of each region, and moves the texture coordinates there.
class TintAtlas {
public:
    TintAtlas();

    coachwork::Shape adopt(coachwork::Shape shape);
    const Picture& picture() const { return pictures_[0]; }
    const Picture& litPicture() const { return pictures_[1]; }

private:
    struct Cell {
        int x = 0, y = 0, width = 0, height = 0;
        Vec2 uvAt(Vec2 fraction) const;
    };
    struct Shelf {
        int y = 0, usedWidth = 0;
    };

    void adoptPlain(coachwork::Shape::Face& face, Vec4 tint);
    void adoptPatterned(coachwork::Shape::Face& face, int region, Vec4 tint);
    /// Whether the cell of that key is new, and so wants painting.
    std::pair<Cell, bool> cellFor(int region, Vec4 tint, int width, int height);

    std::array<Picture, 2> sources_, pictures_; ///< Unlit and lit.
    std::map<std::array<float, 5>, Cell> cells_;
    std::map<int, Shelf> shelves_; ///< The open one of each height.
    int usedHeight_ = 0;
};

} // namespace vantor::samples
