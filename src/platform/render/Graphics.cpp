/*
 * Runs each drawn frame from the cameras to the window and holds the settings behind it. The
 * window, device and drawer live together in one display, made at once in window mode and
 * otherwise by the first frame that needs it, so the functions here have to work without one. A
 * frame draws the cameras, gathers the overlay, reads back a picture if a capture waits, composes
 * into the window and ends; the captures' callbacks run last.
 */
#include "platform/render/Graphics.h"

#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/device/Window.h"
#include "platform/render/device/WindowLoss.h"
#include "platform/render/passes/FrameDrawer.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

// From fastest to finest. A field left out keeps its default from Quality: levels 2 to 5 have
// shadows on, and level 5 has 4 pixel lights.
constexpr Quality kLevels[Graphics::kQualityLevels] = {
    {.shadows = false, .shadowDistance = 20, .shadowMapSize = 512, .pixelLights = 1, .detailBias = 0.7f},
    {.shadows = false, .shadowDistance = 30, .shadowMapSize = 512, .pixelLights = 2, .detailBias = 0.8f},
    {.shadowDistance = 40, .shadowMapSize = 1024, .pixelLights = 2, .detailBias = 1},
    {.shadowDistance = 60, .shadowMapSize = 1024, .pixelLights = 3, .anisotropic = true, .detailBias = 1},
    {.shadowDistance = 80, .shadowMapSize = 2048, .msaaSamples = 2, .anisotropic = true, .detailBias = 1.25f},
    {.shadowDistance = 120, .shadowMapSize = 2048, .msaaSamples = 4, .anisotropic = true, .detailBias = 1.5f},
};

struct State {
    int level = 2;
    // A copy, so that changes through quality() leave the table as it is. The level has to be
    // declared first, because it picks the row.
    Quality quality = kLevels[level];
    float renderScale = 1;
    bool vsync = false;
    std::vector<std::function<void(const Picture&)>> captures;
    std::function<void(std::vector<OverlayBatch>&)> overlaySource;
} state;

// The order of the members matters: the device is built on the window and the drawer on the
// device, and they are destroyed the other way round.
struct Display {
    Window window{Engine::options()};
    Device device{window};
    FrameDrawer drawer{device};
    bool inFrame = false;
};
std::unique_ptr<Display> display;

bool hasShownWindow() { return display && Engine::options().display == DisplayMode::Window; }

// Composes the frame a second time, into a texture of its own, with the same overlay that the
// window gets.
Picture captureFrame(glm::ivec2 size, const std::vector<OverlayBatch>& overlay) {
    // Not from the window, whose pixels are undefined wherever it is hidden or covered.
    const TexturePtr target = Texture::renderTarget(size.x, size.y);
    display->drawer.compose(target.get(), size, overlay);
    Picture picture = display->device.read(*target);
    // Makes the picture opaque whatever alpha drawing left in the target, or a saved PNG could
    // have see-through parts.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

// Tries .png before .jpg, so the PNG wins where both exist. Null if neither is found.
TexturePtr loadBakedTexture(const std::string& path) {
    for (const char* extension : {".png", ".jpg"})
        if (auto file = Files::confine(Files::assetPath("baked"), path + extension); file && Files::isFile(*file))
            return Texture::fromFile(*file);
    return nullptr;
}

// Ties the display's life to that of the engine's systems and gives each main scene a fresh
// environment.
class RenderSystem : public System {
public:
    RenderSystem() {
        if (Engine::options().display == DisplayMode::Window) display = std::make_unique<Display>();
        Resources::addFolder<Texture>("", loadBakedTexture);
    }

    ~RenderSystem() override {
        // These globals outlive the system, so the materials and callbacks that they hold are let
        // go here, while the display still exists.
        environment() = {};
        state = {};
        // Left for the end of the process, which must not wait for the driver either.
        if (WindowLoss::disconnectedFromDisplay()) static_cast<void>(display.release());
        display.reset();
    }

    void beforeMainScene() override { environment() = {}; }
    void endFrame() override { RenderScene::reportVisibility(); }
};

} // namespace

std::unique_ptr<System> makeRenderSystem() { return std::make_unique<RenderSystem>(); }

void pumpWindowEvents() {
    if (hasShownWindow()) display->window.pumpEvents();
}

// The captures are taken out of the state first. One that is requested while this frame runs, even
// by a callback below, therefore waits for the next frame, and the loop at the end never walks a
// list that is growing. Where nothing can be drawn, they are dropped uncalled.
void drawFrame(bool wanted) {
    const auto captures = std::exchange(state.captures, {});
    if (Engine::options().display == DisplayMode::None || (!wanted && captures.empty())) return;
    // The game is quitting; whatever drew into the window would fail.
    if (WindowLoss::happened()) return;
    if (!display) display = std::make_unique<Display>();

    const glm::ivec2 size = Graphics::screenSize();
    display->device.beginFrame(size, state.vsync);
    // Camera::render() works between these two flags and does nothing at other times, so a camera
    // can be drawn to its target from within drawCameras() but not from a capture's callback.
    display->inFrame = true;
    display->drawer.drawCameras(size, !captures.empty());
    display->inFrame = false;

    std::vector<OverlayBatch> overlay;
    // Asked once a frame, so that the picture and the window show the same UI.
    if (state.overlaySource) state.overlaySource(overlay);
    const Picture picture = captures.empty() ? Picture() : captureFrame(size, overlay);
    if (hasShownWindow()) display->drawer.compose(nullptr, size, overlay);
    display->device.endFrame(hasShownWindow());
    // Called after the frame has ended, with one picture shared by all who asked.
    for (const auto& done : captures) done(picture);
}

void showDrawnFrame() {
    if (hasShownWindow() && !WindowLoss::happened()) display->device.showDueFrame();
}

void Camera::render() {
    if (display && display->inFrame) display->drawer.drawToTarget(*this);
}

namespace Graphics {

// Without a shown window, the size in the options stands in, so hidden frames and captures have
// that size.
Vec2 screenSize() {
    return hasShownWindow() ? Vec2(display->window.size()) : Vec2(Engine::options().width, Engine::options().height);
}

// The lower limit keeps the 3D view from shrinking to nothing: 0 becomes 0.1, and 2 becomes 1.
void setRenderScale(float scale) { state.renderScale = clamp(scale, 0.1f, 1); }

float renderScale() { return state.renderScale; }

// Out of range levels go to the nearest end, so 9 becomes 5. Single settings changed through
// quality() are overwritten.
void setQualityLevel(int level) {
    state.level = std::clamp(level, 0, kQualityLevels - 1);
    state.quality = kLevels[state.level];
}

int qualityLevel() { return state.level; }

// Changes made through the reference count at once and leave qualityLevel() as it was.
Quality& quality() { return state.quality; }

void setVsync(bool on) { state.vsync = on; }
bool vsync() { return state.vsync; }

void capture(std::function<void(const Picture&)> done) { state.captures.push_back(std::move(done)); }

void captureToFile(std::string path) {
    // The callback runs at the end of a later drawFrame(), so it has to own its path.
    capture([path = std::move(path)](const Picture& picture) {
        if (const auto written = Files::write(path, picture.encodePng()); !written)
            Log::error("Cannot write {}: {}", path, written.error);
    });
}

void setOverlaySource(std::function<void(std::vector<OverlayBatch>&)> source) {
    state.overlaySource = std::move(source);
}

Stats stats() { return display ? display->device.stats() : Stats(); }

std::string deviceName() { return display ? display->device.name() : "none"; }

bool isSoftware() { return display && display->device.isSoftware(); }

bool displayLost() { return WindowLoss::disconnectedFromDisplay(); }

} // namespace Graphics
} // namespace vantor
