/*
 * Log messages arrive through a listener on whichever thread logs and wait in a queue under a
 * mutex. The frame callback takes the whole queue and turns it into rows.
 */
#include "platform/ui/tools/LogView.h"

#include "platform/ui/Parts.h"

namespace vantor {
namespace {

constexpr int kMostLines = 200;

Color colorOf(Log::Level level) {
    if (level == Log::Level::Error) return Theme::kRed;
    return level == Log::Level::Warning ? Theme::kAccent : Theme::kText;
}

} // namespace

LogView::LogView() : listener_([this](Log::Level level, std::string_view message) { hear(level, message); }) {}

LogView& LogView::addTo(Object& parent, const Place& place) {
    ScrollList& list = Ui::addScrollList(parent, "Log", place, 2);
    auto& view = list.object().add<LogView>();
    view.list_ = list;
    return view;
}

void LogView::hear(Log::Level level, std::string_view message) {
    const std::lock_guard lock(mutex_);
    // Bounds the queue between frames. Of 250 lines, the oldest 50 are dropped, yet their errors
    // still count.
    if (unseen_.size() == kMostLines) unseen_.pop_front();
    unseen_.push_back({level, std::string(message)});
    errors_ += level == Log::Level::Error;
}

int LogView::errorCount() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

void LogView::onFrame() {
    std::deque<Line> lines;
    {
        const std::lock_guard lock(mutex_);
        // Swapping keeps the lock short, so other threads can log while the rows are built.
        lines.swap(unseen_);
    }
    if (lines.empty()) return;
    Object& rows = *list_->content;
    // New rows go at the end, so trimming from child 0 removes the oldest. The trimming loop needs
    // each removal to lower the child count at once.
    for (const Line& line : lines) Ui::addParagraph(rows, line.text, {Theme::kSmallSize, colorOf(line.level)});
    while (rows.childCount() > kMostLines) rows.child(0)->destroyNow();
    list_->scrollToEnd();
}

} // namespace vantor
