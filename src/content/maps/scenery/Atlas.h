#pragma once

#include "platform/math/Math.h"

/// The layout of the scenery's picture sheets, shared by the tool that paints them and the builders that use them.
namespace vantor::Atlas {

/// A sheet of equal cells, numbered row by row from the top left.
struct Grid {
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;

    Vec2 cellSize() const { return Vec2(cellWidth, cellHeight); }
    Vec2 pixelsOf(int cell) const { return Vec2(cell % columns, cell / columns) * cellSize(); }
    /// Keeps a little inside the cell, so that its neighbours do not bleed in.
    Rect areaOf(int cell, int cellsWide = 1) const {
        constexpr float kMarginPixels = 1.5f;
        const Vec2 margin = kMarginPixels / cellSize();
        const Vec2 low(cell % columns, rows - 1 - cell / columns);
        return {(low + margin) / Vec2(columns, rows), (low + Vec2(cellsWide, 1) - margin) / Vec2(columns, rows)};
    }
};

/// One storey a row, eight bays wide; a row repeats sideways. Walls are white, and take their colour from the vertices.
enum class Facade {
    HouseFront,
    HouseWindows,
    ColonialDoors,
    ColonialWindows,
    GardenWall,
    Balconies,
    FlatWindows,
    OfficeGlass,
    Shops1,
    Shops2,
    Shops3,
    Shops4,
    ShedWall,
    ShedDoors,
    StationHall,
    Plaster,
    Count
};
constexpr int kBays = 8;
constexpr int kBaysPerShop = 2;
constexpr Grid kFacades{kBays, int(Facade::Count), 128, 128};

enum class Plant {
    RoundTree,
    TallTree,
    PurpleTree,
    YellowTree,
    Eucalyptus,
    Banana,
    Bush,
    Grass,
    Leaves,
    DarkLeaves,
    Blossom,
    Frond,
    Bark,
    Cane,
    PalmFromAbove,
    WireFence
};
constexpr Grid kPlants{4, 4, 256, 256};

enum class Prop {
    White,
    Concrete,
    Sheeting,
    Planks,
    Stone,
    Thatch,
    Shadow,
    Glow,
    Limit50,
    Limit60,
    Limit90,
    BendLeft,
    BendRight,
    Chevron,
    BusStop,
    Crossing,
    Adverts, ///< `kAdverts` pictures follow, each two cells wide.
    Fuel = 24,
    Stripes,
    Stop,
    Awning,
    Pitch
};
constexpr int kAdverts = 4;
constexpr Grid kProps{8, 4, 128, 128};

/// Each map has a sheet with a cell for each of its sign texts.
constexpr Grid kSigns{4, 8, 256, 96};

constexpr int kPosters = 6;
constexpr int kRainFilmFrames = 10;

inline Rect areaOf(Plant plant) { return kPlants.areaOf(int(plant)); }
inline Rect areaOf(Prop prop) { return kProps.areaOf(int(prop)); }
inline Rect advertArea(int advert) { return kProps.areaOf(int(Prop::Adverts) + 2 * advert, 2); }

} // namespace vantor::Atlas
