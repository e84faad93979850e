/*
 * Builds the widgets of the screens by hanging rects, images and labels under a parent object and
 * putting components such as Toggle or Slider on them. The composite helpers lean on the simpler
 * ones: addSlider puts two labels over an addBareSlider, and addKeyCap measures its label, sizes
 * the cap and then calls enlargeLoneDot. Callers get references to parts inside the scene, so
 * these are of use only while the objects exist.
 */
#include "content/ui/Kit.h"

#include <fmt/format.h>

namespace vantor::Ui {
namespace {

constexpr float kTitleHeight = 40;
constexpr float kSliderTrackHeight = 30;
constexpr float kSliderValueWidth = 70;
constexpr float kLineTextSize = Theme::kBodySize - 1;

} // namespace

// Without onClose the window gets neither Closable nor a close button, and the title has the whole
// bar to itself.
Window addWindow(Object& parent, std::string name, std::string title, float width, std::function<void()> onClose) {
    Object& panel = addPanel(parent, name, Place::sized(width, 0)).object();
    makeColumn(panel, Theme::kGap * 1.5f, Theme::kPadding);
    Object& bar = addRow(panel, "TitleBar", line(kTitleHeight));
    Label& label = addLabel(bar, std::move(title), share(), kTitleText);
    if (onClose) {
        // Closable must take its copy first, since the button below moves onClose away.
        panel.add<Closable>().close = onClose;
        addButton(bar, "Fechar" + name, {.icon = "close", .style = ButtonStyle::Quiet},
                  Place::sized(kTitleHeight, kTitleHeight), std::move(onClose));
    }
    return {panel, addColumn(panel, "Body"), label};
}

Label& addHeading(Object& parent, std::string text) {
    return addLabel(parent, std::move(text), line(24),
                    {Theme::kSmallSize + 1, Theme::kAccent, Align::Start, Font::Bold});
}

void addDivider(Object& parent) { addImage(parent, "Divider", Place::sized(1, 1), Theme::kOutline); }

void addSpacer(Object& parent) { addRect(parent, "Spacer", share()); }

Toggle& addToggle(Object& parent, std::string name, std::string text, const Place& place) {
    auto& toggle = addRect(parent, std::move(name), place).add<Toggle>();
    // Keeps the text clear of the switch and a gap beside it.
    const Place beside = Place::inset(0, 0, Toggle::kSwitchSize.x + Theme::kGap, 0);
    toggle.label = addLabel(toggle.object(), std::move(text), beside, {kLineTextSize});
    return toggle;
}

Slider& addBareSlider(Object& parent, std::string name, SliderRange range, const Place& place) {
    auto& slider = addRect(parent, std::move(name), place).add<Slider>();
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.wholeNumbers = range.decimals == 0;
    return slider;
}

Slider& addSlider(Object& parent, std::string name, std::string text, SliderRange range, const Place& place) {
    Object& field = addRect(parent, name + "Field", place);
    const Place track{Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {}, {0, kSliderTrackHeight}};
    Slider& slider = addBareSlider(field, std::move(name), range, track);
    // Both labels reach down to 28, which is 2 into the 30 of the track. In a line of 54 that
    // leaves them 26.
    const float captionFoot = kSliderTrackHeight - 2;
    slider.label =
        addLabel(field, std::move(text), Place::inset(0, 0, kSliderValueWidth, captionFoot), {kLineTextSize});
    slider.valueLabel = addLabel(field, "", Place::inset(0, 0, 0, captionFoot),
                                 {kLineTextSize, Theme::kAccent, Align::End, Font::Bold});
    // Captures range by value because the slider keeps this function after addSlider returns. The
    // inner braces take their precision from decimals: 0.5 reads 0.50 with 2 decimals, and 3 reads
    // 3 with none.
    slider.describe = [range](float value) { return fmt::format("{:.{}f}", value, range.decimals); };
    // Sets the value it already has, now that valueLabel and describe are in place to show it.
    slider.setValue(slider.value());
    return slider;
}

Dropdown& addDropdown(Object& parent, std::string name, const std::vector<std::string>& options, const Place& place) {
    Image& face = addButtonFace(parent, std::move(name), ButtonStyle::Plain, place);
    face.color = Theme::kWell;
    face.borderColor = Theme::kOutline;
    auto& dropdown = face.object().add<Dropdown>();
    const Vec2 arrow(Theme::kControlHeight);
    // The caption's box ends where the square of the arrow begins.
    dropdown.caption = addLabel(face.object(), "", Place::inset(14, 2, arrow.x, 2));
    addIcon(face.object(), "expand_more", Place::at(Anchor::kRight, {}, arrow), 26, Theme::kAccent);
    dropdown.addOptions(options);
    return dropdown;
}

TextField& addTextField(Object& parent, std::string name, const Place& place) {
    return addRect(parent, std::move(name), place).add<TextField>();
}

CaptionedRow addCaptionedRow(Object& parent, std::string text) {
    Object& row = addRow(parent, "Line");
    return {row, addLabel(row, std::move(text), share(), {kLineTextSize})};
}

Image& addPicture(Object& parent, std::string name, TexturePtr texture, const Place& place) {
    Image& image = addImage(parent, std::move(name), place, Color::white(), Theme::kControlRadius);
    image.texture = std::move(texture);
    return image;
}

// Changes nothing unless the text is exactly one full stop. A font of 14.88 becomes 29.76, the box
// grows by that much and moves by a fifth of it, 5.95. Call it once per label: the text stays the
// same, so a second call would double it again.
void enlargeLoneDot(Label& keyName) {
    if (keyName.text != ".") return;
    keyName.fontSize *= 2;
    UiRect& place = *keyName.object().get<UiRect>();
    place.size.y += keyName.fontSize;
    place.position.y += keyName.fontSize * 0.2f;
}

float addKeyCap(Object& parent, const std::string& key, Vec2 anchor, Vec2 margin, float height) {
    Image& cap = addImage(parent, "Key", {}, Color::hex(0xe6ebf2), height / 4);
    Label& label =
        addLabel(cap.object(), key, Place::fill(), {height * 0.62f, Theme::kWell, Align::Center, Font::Bold});
    label.wrap = false;
    // The cap is never narrower than it is high. At height 24 a text 40 wide gives 52, while one 8
    // wide would give 20 and so gets a square of 24. Wrapping is off by now, so the text is
    // measured as one line.
    const float width = std::max(height, label.measure(Vec2(1000)).x + height / 2);
    cap.object().get<UiRect>()->setPlace(Place::at(anchor, margin, {width, height}));
    // Comes after the measuring, so the doubled dot does not widen the cap.
    enlargeLoneDot(label);
    return width;
}

} // namespace vantor::Ui
