#pragma once

// Where everything lies on the buses' textures. The bake tool paints these regions and the builder maps them.

namespace vantor {

/// A rectangle of a picture in pixels, from its top left corner.
struct AtlasRegion {
    float x = 0, y = 0, width = 0, height = 0;

    /// The same rectangle, `columns` to the right and `rows` down.
    constexpr AtlasRegion cell(int columns, int rows = 0) const {
        return {x + width * float(columns), y + height * float(rows), width, height};
    }
};

/// Every bus texture is laid out on a square of this many pixels.
inline constexpr int kBusAtlasSize = 1024;

/// A livery: five straight views, each stretched over its whole rectangle from the road to the roof.
namespace liveryAtlas {
inline constexpr AtlasRegion right{0, 0, 1024, 300};  ///< The nose is on the right.
inline constexpr AtlasRegion left{0, 304, 1024, 300}; ///< The nose is on the left.
inline constexpr AtlasRegion roof{0, 608, 1024, 92};  ///< The nose is on the right.
inline constexpr AtlasRegion front{8, 704, 496, 316};
inline constexpr AtlasRegion rear{520, 704, 496, 316};
} // namespace liveryAtlas

/// "onibus/trim" and its glowing twin "onibus/trimLit". Grey regions are tinted by the vertices.
namespace trimAtlas {
inline constexpr AtlasRegion plain{32, 32, 0, 0};
inline constexpr AtlasRegion headlamp{128, 0, 128, 128};
inline constexpr AtlasRegion amberLens{256, 0, 128, 64};
inline constexpr AtlasRegion redLens{256, 64, 128, 64};
inline constexpr AtlasRegion clearLens{384, 0, 128, 64};
inline constexpr AtlasRegion ceilingLamp{384, 64, 128, 64};
inline constexpr AtlasRegion stopRequest{512, 0, 256, 64};
inline constexpr AtlasRegion numberPlate{512, 64, 192, 64};
inline constexpr AtlasRegion badge{704, 64, 64, 64};
inline constexpr AtlasRegion validator{768, 0, 96, 128};
inline constexpr AtlasRegion vent{896, 0, 128, 64};
inline constexpr AtlasRegion serviceUnit{896, 64, 128, 64};
inline constexpr AtlasRegion fabric{0, 128, 256, 256};
inline constexpr AtlasRegion floor{256, 128, 256, 256};
inline constexpr AtlasRegion treadPlate{512, 128, 256, 128};
inline constexpr AtlasRegion grille{512, 256, 256, 128};
inline constexpr AtlasRegion curtain{768, 128, 128, 256};
inline constexpr AtlasRegion tread{896, 128, 128, 256};
inline constexpr AtlasRegion frontWheel{0, 384, 256, 256};
inline constexpr AtlasRegion rearWheel{256, 384, 256, 256};
inline constexpr AtlasRegion roofUnit{512, 384, 256, 256};
inline constexpr AtlasRegion notice{768, 384, 256, 128};
inline constexpr AtlasRegion grain{0, 640, 512, 384};
} // namespace trimAtlas

/// "onibus/panel" and "onibus/panelLit": the dashboard.
namespace panelAtlas {
inline constexpr AtlasRegion cluster{0, 0, 1024, 400};
inline constexpr AtlasRegion needle{980, 410, 32, 108};
inline constexpr AtlasRegion tellTale{0, 416, 96, 96};     ///< One cell to the right for each `TellTale`.
inline constexpr AtlasRegion rocker{0, 528, 96, 128};      ///< A cell for each `Rocker`; the row below is "on".
inline constexpr AtlasRegion gearKey{672, 528, 112, 128};  ///< D, N, R; the row below is "selected".
inline constexpr AtlasRegion doorKey{0, 792, 80, 112};     ///< Right 1-4, left 1-4; the row below is "open".
inline constexpr AtlasRegion climateKey{656, 792, 88, 72}; ///< Power, colder, warmer, fan.
inline constexpr AtlasRegion radio{656, 880, 352, 128};

enum class TellTale { Left, Blinkers, Right, LowBeam, HighBeam, StopRequest, Battery, Handbrake, Brake, Count };
enum class Rocker { LowBeam, HighBeam, Lights1, Lights2, Lights3, Wipers, FastWipers, Count };

/// A dial of the cluster, in metres from the cluster's centre.
struct Dial {
    float x, y, radius;
};
inline constexpr float kClusterWidth = 0.62f;
inline constexpr float kClusterHeight = kClusterWidth * cluster.height / cluster.width;
inline constexpr Dial speedDial{-0.145f, 0.005f, 0.092f};
inline constexpr Dial rpmDial{0.145f, 0.005f, 0.092f};
inline constexpr Dial smallDials[] = {
    {-0.268f, 0.062f, 0.033f}, {-0.268f, -0.062f, 0.033f}, {0.268f, 0.062f, 0.033f}, {0.268f, -0.062f, 0.033f}};
inline constexpr float kDialSweep = 249; ///< Degrees from zero to the top of a large dial.
inline constexpr float kDialTopSpeed = 120;
inline constexpr float kDialTopRpm = 3200;
} // namespace panelAtlas

/// "onibus/multiplexOff", "...Idle" and "...Active": the touch panel in its three looks.
namespace multiplexAtlas {
inline constexpr AtlasRegion key{0, 0, 200, 200}; ///< Five to a row, in the order of `kKeys`.
inline constexpr AtlasRegion stopScreen{0, 420, 500, 160};
inline constexpr AtlasRegion signScreen{512, 420, 500, 160};
inline constexpr AtlasRegion header{0, 600, 1012, 110};
inline constexpr int kKeysPerRow = 5;
inline constexpr const char* kKeys[] = {"MUL1",  "MUL2",  "MUL3",  "MUWIP1", "MUWIP2",
                                        "MUFN1", "MUFN2", "MUFN3", "MUDES",  "MUCSR"};
} // namespace multiplexAtlas

} // namespace vantor
