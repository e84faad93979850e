#pragma once

#include "platform/ui/Theme.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Widgets.h"

namespace vantor::Ui {

// Widgets in the theme's look. Each makes a new last child of `parent`.

// Canvas orders. A scene's own canvases stay below these.
inline constexpr int kToolOrder = 800;
inline constexpr int kModalOrder = 900;
inline constexpr int kPopupOrder = 1000;

/// One line of a column, or an equal share of a row that has a set width.
inline Place line(float height = Theme::kControlHeight) { return Place::sized(0, height); }
inline Place share(float part = 1) { return Place::growing(part, Theme::kControlHeight); }

/// A new root.
Object& addCanvas(std::string name, int order = 0);
Object& addRect(Object& parent, std::string name, const Place& place);
/// It lets the pointer through.
Image& addImage(Object& parent, std::string name, const Place& place, Color color, float cornerRadius = 0);
Image& addPanel(Object& parent, std::string name, const Place& place);
/// Dims the whole parent and keeps the pointer from what lies under it.
Image& addScrim(Object& parent);

struct TextLook {
    float size = Theme::kBodySize;
    Color color = Theme::kText;
    Align align = Align::Start;
    Font font = Font::Regular;
};
inline constexpr TextLook kTitleText{.size = Theme::kTitleSize, .font = Font::Bold};
inline constexpr TextLook kNoteText{.size = Theme::kSmallSize + 1, .color = Theme::kMutedText};
inline constexpr TextLook kCenteredText{.align = Align::Center};

Label& addLabel(Object& parent, std::string text, const Place& place, const TextLook& look = {});
/// For a column: as tall as its text needs.
Label& addParagraph(Object& parent, std::string text, const TextLook& look = {});
Label& addIcon(Object& parent, std::string icon, const Place& place, float size = 26, Color color = Theme::kText);

/// These give an existing object a layout. A column and a grid grow as tall as their children.
UiLayout& makeRow(Object& object, float spacing = Theme::kGap, float padding = 0);
UiLayout& makeColumn(Object& object, float spacing = Theme::kGap, float padding = 0);
UiLayout& makeGrid(Object& object, int columns, float spacing = Theme::kGap, float padding = 0);
Object& addRow(Object& parent, std::string name, const Place& place = line(), float spacing = Theme::kGap);
Object& addColumn(Object& parent, std::string name, const Place& place = line(), float spacing = Theme::kGap);
Object& addGrid(Object& parent, std::string name, int columns, const Place& place = line(),
                float spacing = Theme::kGap);

enum class ButtonStyle {
    Plain,
    Primary, ///< The one obvious way on.
    Danger,
    Quiet, ///< No face until the pointer is on it.
    Glass, ///< Over the 3D view.
};

/// A text, an icon or both: side by side, or the icon above the text in a button taller than 60.
struct ButtonLook {
    std::string text;
    std::string icon;
    ButtonStyle style = ButtonStyle::Plain;
    float textSize = Theme::kBodySize;
};

Button& addButton(Object& parent, std::string name, const ButtonLook& look, const Place& place,
                  std::function<void()> onClick);
/// The face of a button alone, for a pointer handler of another kind.
Image& addButtonFace(Object& parent, std::string name, ButtonStyle style, const Place& place);
void restyle(Button& button, ButtonStyle style);
/// A quiet line of a list, named after its text.
Button& addListRow(Object& parent, const std::string& text, float height, std::function<void()> onClick,
                   const std::string& icon = {});
/// Its `content` is a column.
ScrollList& addScrollList(Object& parent, std::string name, const Place& place, float spacing = Theme::kGap);

} // namespace vantor::Ui
