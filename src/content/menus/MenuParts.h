#pragma once

#include "content/ui/Kit.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {

// The pieces that the menu scenes share.

inline constexpr float kMenuMargin = 24;
inline constexpr float kMenuBarHeight = 52;
inline constexpr float kBelowTopBar = kMenuMargin + kMenuBarHeight + 14;

/// A button's handler that calls an operation of the scene's component.
template <class Target, class Operation, class... Args> auto bindTo(Target& target, Operation operation, Args... args) {
    return [&target, operation, args...](auto...) { (target.*operation)(args...); };
}

/// A row along the top of the screen.
Object& addTopBar(Object& canvas);
Button& addBackButton(Object& row, std::function<void()> onClick);
/// Gives its label, for a translation to take.
Label& addMenuButton(Object& parent, std::string name, const Ui::ButtonLook& look, const Place& place,
                     std::function<void()> onClick);
/// Greyed when `address` is empty.
Button& addLinkButton(Object& parent, std::string name, const Ui::ButtonLook& look, const Place& place,
                      const std::string& address, std::function<void()> onClick);
/// Adds a toggle to `link`, and gives its label.
Label& linkToggle(Object& parent, std::string name, Ref<Toggle>& link, std::string text);
Label& addNote(Object& column, std::string text);
/// For a path, which the scene's component fills in.
Label& addFolderText(Object& column);
/// A drop-down between two arrows, "Anterior" and "Proximo", which call `step` with -1 and +1.
Dropdown& addSteppedList(Object& row, const std::function<void(int)>& step);
/// A dark frame, and in it an image that keeps its picture's shape. The icon shows while there is no picture.
Image& addFramedPicture(Object& parent, std::string name, const Place& place, const char* icon);
/// The game's name as a destination sign would show it, `height` tall.
void addLogo(Object& parent, Vec2 anchor, Vec2 margin, float height);

} // namespace vantor
