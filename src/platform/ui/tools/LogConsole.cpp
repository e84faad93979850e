/*
 * Builds a tab and a hidden panel with a LogView under one canvas, then refreshes the tab from the
 * view's error count each frame. The count is kept by the view's listener, not taken from its
 * rows.
 */
#include "platform/ui/tools/LogConsole.h"

#include "platform/scene/Find.h"
#include "platform/ui/Parts.h"
#include "platform/ui/tools/LogView.h"

namespace vantor {

LogConsole& LogConsole::show() {
    if (const auto existing = findComponent<LogConsole>()) return *existing;
    Object& root = Ui::addCanvas("LogConsole", Ui::kToolOrder);
    auto& console = root.add<LogConsole>();
    Object& panel = Ui::addPanel(root, "LogPanel", Place::at(Anchor::kCenter, {0, 40}, {900, 400})).object();
    console.view_ = LogView::addTo(panel, Place::fill(Theme::kPadding));
    // Closing only hides the panel, so the tab can show it again. Both callbacks hold a plain
    // reference to it and must not outlive it.
    panel.add<Closable>().close = [&panel] { panel.setActive(false); };
    panel.setActive(false);
    console.tab_ =
        Ui::addButton(root, "LogTab", {"0", "terminal", Ui::ButtonStyle::Glass},
                      Place::at(Anchor::kTop, {0, 76}, {96, 38}), [&panel] { panel.setActive(!panel.activeSelf()); });
    return console;
}

void LogConsole::onFrame() {
    const int errors = view_->errorCount();
    tab_->label->text = std::to_string(errors);
    tab_->label->color = errors > 0 ? Theme::kRed : Theme::kText;
}

} // namespace vantor
