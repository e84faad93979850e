#pragma once

#include "platform/ui/Parts.h"

namespace vantor::Ui {

// The widget kit of the HUD and the menus. With platform/ui/Parts.h (canvases, panels, labels, icons, buttons, rows,
// columns, grids, scroll lists) it is all that a screen needs:
//
//     Window window = Ui::addWindow(canvas, "Som", "Som", 480, [&] { ... });
//     options.somAmbiente = Ui::addToggle(window.body, "somAmbiente", "Sons do ambiente");
//     texts.somAmbiente = options.somAmbiente->label;

/// A centred panel with a title, as tall as what is put in its body, which is a column.
struct Window {
    Object& panel;
    Object& body;
    Label& title;
};
/// With `onClose` it has a close button, named "Fechar" followed by the window's name, and Escape closes it too.
Window addWindow(Object& parent, std::string name, std::string title, float width, std::function<void()> onClose = {});

/// A small accent-coloured caption over a group of lines.
Label& addHeading(Object& parent, std::string text);
void addDivider(Object& parent);
/// In a row, it pushes what follows to the far end.
void addSpacer(Object& parent);

Toggle& addToggle(Object& parent, std::string name, std::string text, const Place& place = line(40));

struct SliderRange {
    float min = 0;
    float max = 1;
    /// Of the number shown; 0 also makes the slider snap to whole numbers.
    int decimals = 2;
};
/// A slider under a line with its `label` and `valueLabel`.
Slider& addSlider(Object& parent, std::string name, std::string text, SliderRange range, const Place& place = line(54));
/// The track alone.
Slider& addBareSlider(Object& parent, std::string name, SliderRange range, const Place& place);

Dropdown& addDropdown(Object& parent, std::string name, const std::vector<std::string>& options = {},
                      const Place& place = line());
TextField& addTextField(Object& parent, std::string name, const Place& place = line());

/// A row with a caption on its left half. What is added to it next, with `share()`, takes the right.
struct CaptionedRow {
    Object& row;
    Label& label;
};
CaptionedRow addCaptionedRow(Object& parent, std::string text);

/// A picture with rounded corners that lets the pointer through.
Image& addPicture(Object& parent, std::string name, TexturePtr texture, const Place& place);
/// A key of the keyboard, as wide as its name. Gives that width.
float addKeyCap(Object& parent, const std::string& key, Vec2 anchor, Vec2 margin, float height = 24);
/// At the size of a letter, the name of the full-stop key is a speck.
void enlargeLoneDot(Label& keyName);

} // namespace vantor::Ui
