#pragma once

#include "content/menus/MenuParts.h"
#include "content/ui/Kit.h"

namespace vantor {

class OptionScene;

/// The frame of the option scenes: the way back and the tabs, over a panel of columns.
struct OptionLayout {
    /// `tab` is the scene whose tab is lit. The mods menu has no page to store.
    OptionLayout(Object& canvas, Ref<OptionScene> page, std::string_view tab, std::function<void()> back);
    OptionLayout(OptionScene& page, std::string_view tab);

    Object& addColumn(float spacing = 6) const;
    /// For a page that does not need the whole screen.
    void limitHeight(float height) const;

    Object& columns;
    Ref<Label> backLabel;
};

/// A drop-down under its caption, which it gives.
Label& linkDropdown(Object& column, std::string name, Ref<Dropdown>& link, std::string text,
                    const std::vector<std::string>& options);
/// A slider whose number the scene's component writes, in `value`. Gives its caption.
Label& linkCountSlider(Object& column, std::string name, Ref<Slider>& link, Ref<Label>& value, std::string text,
                       Ui::SliderRange range, std::function<void(float)> onChange);
void addResetButton(Object& column, std::function<void()> reset);

} // namespace vantor
