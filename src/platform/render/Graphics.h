#pragma once

#include "platform/files/Picture.h"
#include "platform/render/Material.h"

#include <functional>
#include <vector>

namespace vantor {

struct Quality {
    bool shadows = true;
    float shadowDistance = 60;
    int shadowMapSize = 1024;
    int pixelLights = 4;      ///< Spot and point lights on one surface, 0..4.
    int msaaSamples = 0;      ///< For cameras that allow it.
    bool anisotropic = false; ///< Never on a software rasteriser.
    float detailBias = 1;     ///< Scales the renderers' distance ranges.
};

/// Flat triangles over the 3D view, in window pixels from the bottom left.
struct OverlayBatch {
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };
    TexturePtr texture; ///< None is white.
    std::optional<Rect> clip;
    std::vector<Point> points;
    std::vector<std::uint32_t> indices; ///< Into `points`, three to a triangle, of either winding.
};

namespace Graphics {

inline constexpr int kQualityLevels = 6;

Vec2 screenSize(); ///< The window, in pixels.
/// Draws the 3D view at this share of the window's size. The UI stays sharp.
void setRenderScale(float scale);
float renderScale();

/// Sets all of `quality()` from a level, 0 (fastest) to 5.
void setQualityLevel(int level);
int qualityLevel();
Quality& quality();
void setVsync(bool on);
bool vsync();

/// Draws this frame, even if it would have been skipped, and hands it over with the UI on it.
void capture(std::function<void(const Picture&)> done);
/// The same into a PNG file; a failure is logged.
void captureToFile(std::string path);

/// Asked for its triangles, back to front, in each frame that is drawn.
void setOverlaySource(std::function<void(std::vector<OverlayBatch>&)> source);

struct Stats {
    int draws = 0;
    int triangles = 0;
    float textureMb = 0;
    float meshMb = 0;
    int texturesOnTheWay = 0; ///< Pictures that are still being decoded.
};
Stats stats(); ///< Of the last drawn frame.
std::string deviceName();
bool isSoftware(); ///< Drawing on the processor, which shares some pictures out over the frames.
/// The connection to the display broke. The graphics driver's threads may be waiting for ever on it, and whatever
/// waits for them, the process's exit among them, would hang.
bool displayLost();

} // namespace Graphics
} // namespace vantor
