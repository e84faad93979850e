/*
 * Shows performance figures as text and as a bar graph that share one array, frameMs_. addTo()
 * puts the widget on a rect below the label and hands it that label to fill. Each frame drops the
 * oldest time and stores the newest at the back. The text is rewritten at most twice a second,
 * from the mean of the filled slots, while draw() reads the array directly.
 */
#include "platform/ui/tools/StatsOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Host.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Parts.h"
#include "platform/ui/draw/UiPainter.h"

#include <fmt/format.h>
#include <numeric>

namespace vantor {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kSmoothMs = 17.5f;
constexpr float kSlowMs = 34;
constexpr float kGraphTopMs = 50;

std::string describe(float averageMs) {
    const Engine::FrameCost cost = Engine::lastFrameCost();
    const Graphics::Stats drawn = Graphics::stats();
    // The floor of 0.1 ms keeps the division finite when the average is zero, so the rate shown
    // never passes 10000 fps.
    return fmt::format(
        "{:.0f} fps ({:.1f} ms)\nLogic {:.1f} ms, drawing {:.1f} ms\n{} draws, {} triangles, {} objects\n"
        "Memory {:.0f} MB (textures {:.0f}, meshes {:.0f})\n{}\n{}",
        1000 / std::max(averageMs, 0.1f), averageMs, cost.logicMs, cost.drawMs, drawn.draws, drawn.triangles,
        objectCount(), Host::residentMb(), drawn.textureMb, drawn.meshMb, Host::processorName(),
        Graphics::deviceName());
}

} // namespace

Object& StatsOverlay::addTo(Object& canvas, Vec2 anchor, Vec2 margin) {
    Image& panel = Ui::addPanel(canvas, "Statistics", Place::at(anchor, margin, {340, 0}));
    panel.takesInput = false;
    Ui::makeColumn(panel.object(), Theme::kGap, 14);
    Label& text = Ui::addParagraph(panel.object(), "", {.size = Theme::kSmallSize});
    Ui::addRect(panel.object(), "FrameTimes", Ui::line()).add<StatsOverlay>().text_ = text;
    return panel.object();
}

void StatsOverlay::onFrame() {
    std::shift_left(frameMs_.begin(), frameMs_.end(), 1);
    frameMs_.back() = Time::realDelta() * 1000;
    if (Time::realNow() < nextRefresh_) return;
    nextRefresh_ = Time::realNow() + kRefreshSeconds;
    // Slots not yet filled hold zero and must not count: after three frames of 16 ms the average
    // is 48 / 3 = 16, not 48 / 90.
    const auto samples = std::ranges::count_if(frameMs_, [](float ms) { return ms > 0; });
    text_->text = describe(std::accumulate(frameMs_.begin(), frameMs_.end(), 0.0f) / float(std::max<long>(samples, 1)));
}

void StatsOverlay::draw(UiPainter& painter, const Rect& rect) {
    const float pitch = rect.size().x / float(frameMs_.size());
    Vec2 foot = rect.min;
    for (const float ms : frameMs_) {
        const Color color = ms <= kSmoothMs ? Theme::kGreen : (ms <= kSlowMs ? Theme::kAccent : Theme::kRed);
        // A frame of 25 ms fills half the height, and one of 50 ms or more fills it all. The bar
        // takes 70% of its pitch, which leaves a gap before the next.
        painter.fill({{foot, foot + Vec2(pitch * 0.7f, rect.size().y * clamp01(ms / kGraphTopMs))}}, {color});
        foot.x += pitch;
    }
}

} // namespace vantor
