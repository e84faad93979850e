/*
 * Assembles themed widgets out of plain objects and components. Images, labels and added layouts
 * start at addRect(), which makes a child with a UiRect for the component to sit on. A button is a
 * face image, a Button on the same object, and a label, an icon or both below it, which restyle()
 * can recolour later. Nothing here keeps state: the callers get references and may change the
 * result further.
 */
#include "platform/ui/Parts.h"

namespace vantor::Ui {
namespace {

constexpr float kTallButton = 60;
constexpr float kTextInset = 12;
constexpr float kIconRoom = 46;
constexpr float kPanelShadow = 22;

Color faceColor(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return Theme::kAccent;
    case ButtonStyle::Danger: return Color::hex(0x9c2f2a);
    case ButtonStyle::Quiet: return Color::clear();
    case ButtonStyle::Glass: return Theme::kGlass;
    case ButtonStyle::Plain: break;
    }
    return Theme::kSurface;
}

// Sets all that a style changes on the face, the border width too, so that a face can switch
// styles with nothing left over from the last one.
void paintFace(Image& face, ButtonStyle style) {
    face.color = faceColor(style);
    face.borderColor = style == ButtonStyle::Glass ? Theme::kOutline : Theme::kOutline.withAlpha(0.06f);
    face.borderWidth = style == ButtonStyle::Quiet ? 0 : 1;
}

UiLayout& makeLayout(Object& object, UiLayout::Kind kind, float spacing, float padding) {
    auto& layout = object.add<UiLayout>();
    layout.kind = kind;
    layout.spacing = spacing;
    layout.padding = padding;
    // A row keeps the height that its place gives it, such as the 46 of line().
    layout.fitsContent = kind != UiLayout::Kind::Row;
    return layout;
}

// Picks one of four arrangements, once, from the height asked for in the place. Resizing the
// button later does not move its icon above its text.
void addButtonContent(Button& button, const ButtonLook& look, float height) {
    Object& face = button.object();
    TextLook text{.size = look.textSize, .align = Align::Center};
    if (look.style == ButtonStyle::Primary) text.font = Font::Bold;
    if (look.icon.empty()) {
        button.label = addLabel(face, look.text, Place::inset(kTextInset / 2, 2, kTextInset / 2, 2), text);
    } else if (look.text.empty()) {
        // The floor takes over below about 39 units: a height of 46 gives an icon of 25.8, but 30
        // would give 16.8 and gets 22.
        button.icon = addIcon(face, look.icon, Place::fill(), std::max(height * 0.56f, 22.0f));
    } else if (height > kTallButton) {
        // At a height of 80 the icon has the room from 4 to 46.4 below the top, at size 30.4, and
        // the text has that from 43.2 to 77.
        text.size = std::min(text.size, Theme::kSmallSize);
        button.icon = addIcon(face, look.icon, Place::inset(0, 4, 0, height * 0.42f), height * 0.38f);
        button.label = addLabel(face, look.text, Place::inset(4, height * 0.54f, 4, 3), text);
    } else {
        text.align = Align::Start;
        button.icon = addIcon(face, look.icon, Place::at(Anchor::kLeft, {2, 0}, Vec2(kIconRoom)), look.textSize * 1.3f);
        button.label = addLabel(face, look.text, Place::inset(kIconRoom, 2, kTextInset / 2, 2), text);
    }
}

} // namespace

Object& addCanvas(std::string name, int order) {
    Object& root = Object::create(std::move(name));
    root.add<Canvas>().order = order;
    return root;
}

Object& addRect(Object& parent, std::string name, const Place& place) {
    Object& object = parent.addChild(std::move(name));
    object.add<UiRect>().setPlace(place);
    return object;
}

Image& addImage(Object& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    auto& image = addRect(parent, std::move(name), place).add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    // The panel, the scrim and the button face switch this back on after the call.
    image.takesInput = false;
    return image;
}

Image& addPanel(Object& parent, std::string name, const Place& place) {
    Image& panel = addImage(parent, std::move(name), place, Theme::kPanel, Theme::kPanelRadius);
    panel.borderWidth = 1;
    panel.borderColor = Theme::kOutline;
    panel.shadow = kPanelShadow;
    panel.takesInput = true;
    return panel;
}

Image& addScrim(Object& parent) {
    Image& scrim = addImage(parent, "Scrim", Place::fill(), Theme::kScrim);
    scrim.takesInput = true;
    return scrim;
}

Label& addLabel(Object& parent, std::string text, const Place& place, const TextLook& look) {
    auto& label = addRect(parent, "Label", place).add<Label>();
    label.text = std::move(text);
    label.font = look.font;
    label.fontSize = look.size;
    label.color = look.color;
    label.horizontal = look.align;
    return label;
}

Label& addParagraph(Object& parent, std::string text, const TextLook& look) {
    Label& label = addLabel(parent, std::move(text), line(), look);
    label.fitsHeight = true;
    return label;
}

Label& addIcon(Object& parent, std::string icon, const Place& place, float size, Color color) {
    return addLabel(parent, std::move(icon), place, {size, color, Align::Center, Font::Icons});
}

UiLayout& makeRow(Object& object, float spacing, float padding) {
    return makeLayout(object, UiLayout::Kind::Row, spacing, padding);
}

UiLayout& makeColumn(Object& object, float spacing, float padding) {
    return makeLayout(object, UiLayout::Kind::Column, spacing, padding);
}

UiLayout& makeGrid(Object& object, int columns, float spacing, float padding) {
    UiLayout& layout = makeLayout(object, UiLayout::Kind::Grid, spacing, padding);
    layout.columns = columns;
    return layout;
}

Object& addRow(Object& parent, std::string name, const Place& place, float spacing) {
    return makeRow(addRect(parent, std::move(name), place), spacing).object();
}

Object& addColumn(Object& parent, std::string name, const Place& place, float spacing) {
    return makeColumn(addRect(parent, std::move(name), place), spacing).object();
}

Object& addGrid(Object& parent, std::string name, int columns, const Place& place, float spacing) {
    return makeGrid(addRect(parent, std::move(name), place), columns, spacing).object();
}

Image& addButtonFace(Object& parent, std::string name, ButtonStyle style, const Place& place) {
    Image& face = addImage(parent, std::move(name), place, {}, Theme::kControlRadius);
    // A press has to land on an image to reach the handler on this object, so the face must take
    // input.
    face.takesInput = true;
    paintFace(face, style);
    return face;
}

Button& addButton(Object& parent, std::string name, const ButtonLook& look, const Place& place,
                  std::function<void()> onClick) {
    auto& button = addButtonFace(parent, std::move(name), look.style, place).object().add<Button>();
    button.onClick = std::move(onClick);
    addButtonContent(button, look, place.size.y);
    // Has to come after the content, because it colours the label and the icon that were just
    // made.
    restyle(button, look.style);
    return button;
}

// Needs an Image on the button's own object, as addButtonFace() gives it. Only the face and the
// text colours change: the bold font of a Primary button is chosen when it is built.
void restyle(Button& button, ButtonStyle style) {
    paintFace(*button.object().get<Image>(), style);
    for (const auto& label : {button.label, button.icon})
        if (label) label->color = style == ButtonStyle::Primary ? Theme::kOnAccent : Theme::kText;
}

Button& addListRow(Object& parent, const std::string& text, float height, std::function<void()> onClick,
                   const std::string& icon) {
    Button& row = addButton(parent, text, {text, icon, ButtonStyle::Quiet}, line(height), std::move(onClick));
    // The row needs a text, since a button with an icon alone gets no label to align.
    row.label->horizontal = Align::Start;
    if (icon.empty()) row.label->object().get<UiRect>()->setPlace(Place::inset(kTextInset, 2, kTextInset, 2));
    return row;
}

ScrollList& addScrollList(Object& parent, std::string name, const Place& place, float spacing) {
    auto& list = addRect(parent, std::move(name), place).add<ScrollList>();
    // Stretches between the top corners but stays 10 units narrower, which leaves the bar its
    // strip. The height starts at zero and grows with the column's children.
    const Place hanging{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTopLeft, {}, {-ScrollList::kBarRoom, 0}};
    list.content = addColumn(list.object(), "Content", hanging, spacing);
    return list;
}

} // namespace vantor::Ui
