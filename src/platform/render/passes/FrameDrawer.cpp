#include "platform/render/passes/FrameDrawer.h"

#include "platform/engine/FrameNotes.h"
#include "platform/render/Effects.h"
#include "platform/scene/Faults.h"

#include <cstring>

namespace vantor {
namespace {

void runHook(const std::function<void()>& hook) {
    if (hook) Faults::contain(typeid(Camera), "render hook", hook);
}

/// Bit for bit, which needs a point to have no padding.
bool samePoints(const std::vector<OverlayBatch::Point>& a, const std::vector<OverlayBatch::Point>& b) {
    static_assert(sizeof(OverlayBatch::Point) == 2 * sizeof(Vec2) + sizeof(Color32));
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(OverlayBatch::Point)) == 0;
}

} // namespace

void FrameDrawer::drawCameras(glm::ivec2 screenSize, bool captured) {
    std::vector<Ref<Camera>> cameras(Camera::allRunning().begin(), Camera::allRunning().end());
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    // When nothing was composed since, as off screen.
    showNextPictures();
    // On a software rasteriser, the pictures that are drawn now and then share out the frames, so that they seldom add
    // up in one: the mirrors take turns, and the reflection probe's next side waits for a frame without another
    // picture. A slow frame would otherwise be followed by one that draws them all.
    const bool sharing = device_.isSoftware();
    if (sharing) letMirrorsTakeTurns(cameras);
    const auto drawn = [&](bool mirrored) {
        return sharing && std::ranges::any_of(cameras, [&](const Ref<Camera>& camera) {
                   return camera->target != nullptr && camera->mirrored == mirrored;
               });
    };
    if (!cameras.empty()) scene_.updateReflections(drawn(true), drawn(false));

    // Each camera clears its whole target, so of those that share the screen only the last would be seen.
    Ref<Camera> onScreen;
    for (const auto& camera : cameras) {
        if (camera && camera->target && device_.isSoftware() && !captured)
            drawAhead(*camera);
        else if (camera && camera->target)
            drawToTarget(*camera);
        if (camera && !camera->target) onScreen = camera;
    }
    hasPicture_ = bool(onScreen);
    if (onScreen) drawToScreen(*onScreen, screenSize);
}

void FrameDrawer::letMirrorsTakeTurns(std::vector<Ref<Camera>>& cameras) {
    // The next by age after the one that was drawn last, or the oldest.
    const auto turn = [&](const Camera& camera) { return std::pair(camera.id() <= lastMirror_, camera.id()); };
    Ref<Camera> due;
    for (const auto& camera : cameras)
        if (camera->mirrored && (!due || turn(*camera) < turn(*due))) due = camera;
    // A mirror that gave way is owed the next frame, whatever its own rhythm says: a mirror drawn every third frame
    // would never be seen beside a map drawn as often.
    if (owedMirror_ && owedMirror_->object().active()) {
        due = owedMirror_;
        if (std::ranges::find(cameras, due) == cameras.end()) cameras.push_back(due);
    }
    owedMirror_ = {};
    // A picture drawn now and then, such as the map in the corner, costs as much as a mirror, so the mirror gives way
    // to it for a frame. Never twice running, or a picture drawn every frame would leave the mirrors blank; nor
    // before the mirror's first picture, which would leave it black.
    const bool otherPicture = std::ranges::any_of(
        cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr && !camera->mirrored; });
    const bool shownBefore = due && nextPictures_.contains(due->id());
    mirrorsGaveWay_ = shownBefore && otherPicture && !mirrorsGaveWay_;
    if (mirrorsGaveWay_) owedMirror_ = std::exchange(due, {});
    if (due) lastMirror_ = due->id();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return camera->mirrored && camera != due; });
}

/// A software rasteriser finishes all that it was given before anything may sample a picture that it has drawn,
/// for as long as it keeps that work about. So there, a camera draws into a twin of its target, and once the window's
/// last frame has been shown, when the rasteriser is idle, the target gets a copy of the twin's picture: the mirrors
/// show it from the next frame, the interface from this one. Off screen, the copy is made as the next frame begins.
void FrameDrawer::showNextPictures() {
    // A camera that draws now and then, such as the map in the corner, keeps its twin while its target lives.
    for (auto entry = nextPictures_.begin(); entry != nextPictures_.end();) {
        NextPicture& picture = entry->second;
        const TexturePtr shown = picture.shown.lock();
        if (shown && std::exchange(picture.drawn, false)) device_.copyPicture(*picture.next, *shown);
        entry = shown ? std::next(entry) : nextPictures_.erase(entry);
    }
}

void FrameDrawer::drawAhead(Camera& camera) {
    const TexturePtr& shown = camera.target;
    if (!shown->isRenderTarget()) return;
    NextPicture& picture = nextPictures_[camera.id()];
    if (picture.shown.lock() != shown)
        picture = {shown, Texture::renderTarget(shown->width(), shown->height(), shown->samples())};
    drawInto(camera, *picture.next);
    picture.drawn = true;
}

void FrameDrawer::drawToTarget(Camera& camera) {
    if (const TexturePtr target = camera.target) drawInto(camera, *target);
}

void FrameDrawer::drawInto(Camera& camera, Texture& target) {
    if (!target.isRenderTarget() || std::ranges::count(drawing_, &camera) > 0) return;
    drawing_.push_back(&camera);
    const FrameNotes::Span span(camera.mirrored ? "mirror" : "view into a picture");
    runHook(camera.beforeRender);
    scene_.draw(View::of(camera), target, false);
    runHook(camera.afterRender);
    drawing_.pop_back();
}

void FrameDrawer::drawToScreen(Camera& camera, glm::ivec2 screenSize) {
    const auto dynamic = camera.object().get<DynamicResolution>();
    const float scale = Graphics::renderScale() * (dynamic && dynamic->running() ? dynamic->scale() : 1);
    const int samples = camera.allowMsaa && !device_.isSoftware() ? Graphics::quality().msaaSamples : 0;
    Texture& picture = sizedTarget(picture_, Vec2(screenSize) * scale, samples);

    const FrameNotes::Span span("main view");
    runHook(camera.beforeRender);
    const View view = View::of(camera);
    const auto items = scene_.draw(view, picture, true);
    device_.resolve(picture);
    const FrameNotes::Span effects("effects");
    post_.prepare(view, items, picture);
    runHook(camera.afterRender);
}

void FrameDrawer::compose(Texture* target, glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay) {
    const FrameNotes::Span span("compose");
    device_.setTarget(target);
    showNextPictures();
    if (hasPicture_) {
        const FrameNotes::Span span("present");
        post_.present();
    } else {
        device_.clear(Color::black());
    }
    const FrameNotes::Span overlaid("overlay");
    drawOverlay(screenSize, overlay);
}

void FrameDrawer::drawOverlay(glm::ivec2 screenSize, const std::vector<OverlayBatch>& overlay) {
    const Mat4 pixelsToClip = composeMatrix({-1, -1, 0}, {}, Vec3(2.0f / Vec2(screenSize), 1));
    if (overlayMeshes_.size() < overlay.size()) overlayMeshes_.resize(overlay.size());
    device_.setState({.blend = Blend::Alpha});
    for (std::size_t i = 0; i < overlay.size(); ++i) {
        const OverlayBatch& batch = overlay[i];
        OverlayMesh& kept = overlayMeshes_[i];
        Mesh& mesh = kept.mesh;
        if (!samePoints(kept.points, batch.points) || mesh.indices != batch.indices) {
            kept.points = batch.points;
            mesh.vertices.clear();
            for (const OverlayBatch::Point& point : batch.points)
                mesh.vertices.push_back({Vec3(point.position, 0), {}, point.uv, point.color});
            mesh.indices = batch.indices;
            mesh.changed();
        }

        Program& program = device_.use(ShaderFile::flat, batch.texture ? unsigned(Feature::Textured) : 0);
        program.set(Uniform::viewProjection, pixelsToClip);
        program.set(Uniform::color, Vec4(1));
        device_.bind(TextureUnit::mainMap, batch.texture.get());
        device_.setClip(batch.clip);
        device_.draw(mesh);
    }
    device_.setClip({});
}

} // namespace vantor
