/*
 * Builds a modal box on a canvas of its own and animates it open. show() makes the scrim, the
 * panel and one button per choice, and onFrame() then grows the panel through panel_. The buttons
 * and Escape both end in close().
 */
#include "platform/ui/MessageBox.h"

#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Parts.h"

namespace vantor {
namespace {

constexpr float kWidth = 580;
constexpr float kPadding = 28;
constexpr float kPopSeconds = 0.16f;
constexpr float kPopFrom = 0.85f;

} // namespace

MessageBox& MessageBox::show(const std::string& text, std::vector<Choice> choices, const std::string& title) {
    Object& root = Ui::addCanvas("MessageBox", Ui::kModalOrder);
    auto& box = root.add<MessageBox>();
    box.text_ = text;
    // Escape turns every choice down.
    root.add<Closable>().close = [&box] { box.close(); };
    Ui::addScrim(root);
    Object& panel = Ui::addPanel(root, "Box", Place::sized(kWidth, 0)).object();
    // Starts at the scale that onFrame() gives for an age of zero, so the growth begins without a
    // jump.
    panel.setLocalScale(Vec3(kPopFrom));
    box.panel_ = panel;
    Ui::makeColumn(panel, Theme::kPadding, kPadding);
    if (!title.empty()) Ui::addParagraph(panel, title, Ui::kTitleText);
    Ui::addParagraph(panel, text, {.size = Theme::kBodySize + 2});

    Object& row = Ui::addRow(panel, "Choices");
    for (const Choice& choice : choices) {
        const auto style = &choice == &choices.front() ? Ui::ButtonStyle::Primary : Ui::ButtonStyle::Plain;
        // The list of choices dies with this call, so each button keeps its own copy of its
        // choice.
        Ui::addButton(row, choice.label, {.text = choice.label, .style = style}, Ui::share(), [&box, choice] {
            box.close();
            if (choice.action) choice.action();
        });
    }
    return box;
}

bool MessageBox::anyOpen() { return bool(findComponent<MessageBox>()); }

void MessageBox::close() {
    object().setActive(false);
    object().destroy();
}

void MessageBox::onFrame() {
    age_ += Time::realDelta();
    panel_->setLocalScale(Vec3(lerp(kPopFrom, 1, smoothRamp(0, kPopSeconds, age_))));
}

} // namespace vantor
