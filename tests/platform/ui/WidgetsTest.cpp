/*
 * Builds widgets on a test canvas, feeds them touches, mouse moves, keys and text, and checks both
 * the widget and what the input lets through to the scene. Widgets are found by name or by the
 * text they show, so the strings in the tests are part of the lookup. Input takes effect as frames
 * run, which makes the order of feeding, running a frame and checking matter. Several tests share
 * one subject: which of the things on screen may use a press or key, and which must not see it.
 */
#include "content/ui/Kit.h"
#include "platform/files/Picture.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/tools/LogConsole.h"
#include "platform/ui/tools/PicturePicker.h"
#include "support/UiTest.h"

namespace vantor {
namespace {

class Widgets : public UiTest {
protected:
    // Must stay declared before the column, which is built on it while the members are initialised
    // in order.
    Object& canvas = Ui::addCanvas("Test");
    Object& column = Ui::addColumn(canvas, "Column", Place::sized(400, 0));
};

TEST_F(Widgets, ValuesFromCodeClampAndFireOnlyWhenTheyDiffer) {
    std::vector<float> heard;
    Slider& slider = Ui::addSlider(column, "Distance", "Distance", {50, 150, 0});
    slider.onChange = [&](float value) { heard.push_back(value); };
    // 900 is clamped to 150, so the 150 that follows changes nothing and stays silent. 99.6 is
    // rounded to 100, and NAN ends at the lower bound, 50, instead of spreading into the value.
    for (const float value : {900.0f, 150.0f, 99.6f, NAN}) slider.setValue(value);
    EXPECT_EQ(heard, (std::vector<float>{150, 100, 50}));
    EXPECT_EQ(slider.valueLabel->text, "50");

    int changes = 0;
    Dropdown& list = Ui::addDropdown(column, "List", {"a", "b"});
    list.onChange = [&](int) { ++changes; };
    // Index 7 lies beyond the two options. Together the two calls may report one change only and
    // must leave the list on its last entry, "b".
    list.setIndex(7);
    list.setIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.caption->text, "b");
    list.clearOptions();
    // An empty list has no entry to point at, yet its index stays 0 and its caption becomes empty.
    EXPECT_EQ(list.index(), 0);
    EXPECT_EQ(list.caption->text, "");
}

TEST_F(Widgets, AButtonFiresOnlyForAPressThatEndsOnItWhileUnlocked) {
    int clicks = 0;
    Button& button = Ui::addButton(column, "Go", {"Go\nnow"}, Ui::line(), [&] { ++clicks; });
    // The label breaks between its two words, and the lookup matches it with a blank in place of
    // the break.
    click("Go now");
    EXPECT_EQ(clicks, 1);
    // Pressed on the button but lifted away from it, which must not count as a click.
    touch(0, whereIs("Go"));
    touch(0, {5, 5});
    lift(0);
    button.interactable = false;
    click("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, EachFingerKeepsTheSliderThatItPressed) {
    Slider& first = Ui::addSlider(column, "First", "", {});
    Slider& second = Ui::addSlider(column, "Second", "", {});
    // Starts at the upper end so that the drag to the left has something to change.
    second.setValue(1);
    touch(0, whereIs("First"));
    touch(1, whereIs("Second"));
    // The fingers part in opposite directions and leave the sliders. If they were mixed up, the
    // second slider would stay at 1 instead of going to 0.
    touch(0, {1270, 10});
    touch(1, {10, 700});
    EXPECT_EQ(first.value(), 1);
    EXPECT_EQ(second.value(), 0);
}

TEST_F(Widgets, ALongListScrollsByDraggingWithoutChoosing) {
    std::vector<std::string> options;
    for (int i = 0; i < 38; ++i) options.push_back("Option " + std::to_string(i));
    Dropdown& list = Ui::addDropdown(column, "List", options);
    click("List");
    // The place is remembered, not the row: after the drag another option lies under the same
    // point.
    const Vec2 row = whereIs("Option 3");
    touch(0, row);
    // Rises in steps, as a finger would. The whole 126 moves the list by three rows of 42, which
    // brings Option 6 to where Option 3 was.
    for (const float rise : {20.0f, 60.0f, 126.0f}) touch(0, row + Vec2(0, rise));
    lift(0);
    // Lifting the finger after a drag must neither choose the row beneath it nor close the list.
    ASSERT_TRUE(list.isOpen());
    tapAt(row);
    EXPECT_EQ(list.index(), 6);
    click("List");
    click("Option 37");
    EXPECT_EQ(list.index(), 37);
    EXPECT_FALSE(list.isOpen());
}

TEST_F(Widgets, AListInAWindowStaysInItAndAPlaceholderStandsForNoChoice) {
    const Ui::Window window = Ui::addWindow(canvas, "Painel", "Painel", 400, [] {});
    std::vector<std::string> options{"..."};
    for (int i = 1; i < 30; ++i) options.push_back("Line " + std::to_string(i));
    Dropdown& list = Ui::addDropdown(window.body, "List", options);
    list.placeholder = "Choose a route";
    // The options are taken out and put back after the placeholder is set, so the caption is
    // worked out anew with it.
    list.clearOptions();
    list.addOptions(options);
    EXPECT_EQ(list.caption->text, "Choose a route");
    click("List");
    ASSERT_TRUE(list.isOpen());
    EXPECT_FALSE(Ui::locate("..."));
    const Rect room = window.panel.get<UiRect>()->screenRect();
    const Rect shown = findObject("DropdownList/List")->get<UiRect>()->screenRect();
    // Thirty options must not make the open list reach above or below the window that it belongs
    // to.
    EXPECT_GE(shown.min.y, room.min.y);
    EXPECT_LE(shown.max.y, room.max.y);
    click("Line 1");
    EXPECT_EQ(list.index(), 1);
    EXPECT_EQ(list.caption->text, "Line 1");
}

TEST_F(Widgets, AFieldEditsByLetterAndKeepsTheKeyThatEndsIt) {
    TextField& field = Ui::addTextField(column, "Field");
    click("Field");
    // The letter ã takes two bytes in UTF-8. Backspace has to remove both, as taking only the last
    // byte would leave broken text.
    Input::Feed::text("Sãã");
    frames(1);
    type(Key::Backspace);
    EXPECT_EQ(field.text(), "Sã");
    field.setText("");
    field.digitsOnly = true;
    // The x is dropped and the digits around it are kept, so "60" remains.
    Input::Feed::text("6x0");
    type(Key::Return);
    EXPECT_EQ(field.text(), "60");
    // The field still counts as being typed in during the frame of the Return that ends it, so
    // code that asks isTyping() does not take that key for its own. One frame later the keyboard
    // is free.
    EXPECT_TRUE(Ui::isTyping());
    frames(1);
    EXPECT_FALSE(Ui::isTyping());
}

TEST_F(Widgets, TextWrapsAtBlanksAndShrinksIntoItsBox) {
    const TextLayout layout = layOutText("ônibus ônibus\n\nrodoviário", Fonts::typeface(Font::Regular), 5.5f);
    // The lines are the two words, the empty line between the two breaks, and the last word. The
    // blank at which the text wraps belongs to neither line, so the second one is exactly the
    // word.
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[1].letters, U"ônibus");
    EXPECT_FALSE(layout.splitsAWord);
    // The sentence is longer than the box allows at its given size, so the measure shows that the
    // text is fitted to 150 by 40 instead of running over.
    const Vec2 taken = Ui::addLabel(canvas, "Clique no espaço em que o jogo será salvo", {}, {30}).measure({150, 40});
    EXPECT_LE(taken.x, 150);
    EXPECT_LE(taken.y, 40);
}

TEST_F(Widgets, MessageBoxesAreModalAndStackWhilePaused) {
    Ui::addButton(canvas, "Behind", {"Behind"}, Place::at(Anchor::kTopLeft, {}, {100, 40}), {});
    std::string answers;
    // With game time standing still the boxes must open, take clicks and close all the same.
    Time::setScale(0);
    MessageBox::show("first", {{"OK", [&] { answers += "1"; }}});
    MessageBox::show("second", {{"OK", [&] { answers += "2"; }}, {"Cancel", {}}});
    frames(20);
    EXPECT_FALSE(Ui::locate("Behind"));
    // Both boxes have an "OK". The later box is on top and answers first, which gives "21", and
    // the button behind can be found again only after both are gone.
    click("OK");
    click("OK");
    EXPECT_EQ(answers, "21");
    EXPECT_TRUE(Ui::locate("Behind"));
}

TEST_F(Widgets, AMouseOnAWidgetIsTheWidgetsAlone) {
    Ui::addSlider(column, "Volume", "Volume", {});
    const Vec2 onSlider = whereIs("Volume");
    const Vec2 offIt{10, 10};
    // Whether the press and the lift reach what lies under the interface, and whether the interface held the mouse
    // all along.
    const auto click = [&](Vec2 from, Vec2 to) {
        Input::Feed::mouseMove(from);
        hold(Key::MouseLeft);
        const bool pressReaches = Input::pressed(Key::MouseLeft);
        bool held = Ui::ownsMouse();
        Input::Feed::mouseMove(to);
        frames(1);
        // Ownership is sampled after the press and again after the move, and both must hold for
        // the result to be true.
        held = held && Ui::ownsMouse();
        hold(Key::MouseLeft, false);
        return std::tuple(pressReaches, Input::released(Key::MouseLeft), held);
    };
    EXPECT_EQ(click(offIt, offIt), std::tuple(true, true, false));
    // A press that begins on the slider belongs to it until the lift, so the scene sees neither
    // end of it even though the lift happens elsewhere.
    EXPECT_EQ(click(onSlider, offIt), std::tuple(false, false, true));
    EXPECT_FALSE(Ui::ownsMouse());
    Input::Feed::mouseMove(onSlider);
    frames(1);
    // No button is down here: merely resting over a widget is enough to own the mouse.
    EXPECT_TRUE(Ui::ownsMouse());
}

TEST_F(Widgets, EscapeClosesTheTopmostOpenThingAloneAndOnlyThenReachesTheScene) {
    std::string heard;
    // Closing is left to this callback, which records the call and then hides the panel. It is
    // shown again below for the second round.
    const Ui::Window window = Ui::addWindow(canvas, "Painel", "Painel", 400, [&] {
        heard += "panel ";
        findObject("Painel")->setActive(false);
    });
    Dropdown& list = Ui::addDropdown(window.body, "List", {"a", "b"});
    TextField& field = Ui::addTextField(window.body, "Field");
    Ui::addTextField(canvas, "Loose", Place::at(Anchor::kBottomLeft, {}, {200, 40}));
    // Every call presses Escape once, so the checks below are a sequence of key presses and cannot
    // be reordered. True means that the key's release or the "Pause" action reached the scene.
    const auto escapeGoesOn = [&] {
        type(Key::Escape);
        return Input::released(Key::Escape) || Input::released("Pause");
    };

    // A field gives up the keyboard, and the same Escape goes on as it would without one.
    click("Field");
    Input::Feed::text("45");
    frames(1);
    // One Escape does two things here: the field lets go of the keyboard and keeps its text, and
    // the window closes. The scene hears nothing of it.
    EXPECT_FALSE(escapeGoesOn());
    EXPECT_FALSE(TextField::focused());
    EXPECT_EQ(heard, "panel ");
    EXPECT_EQ(field.text(), "45");
    heard.clear();
    window.panel.setActive(true);
    // The list opens over everything, a box that comes later too.
    click("List");
    MessageBox::show("Salvar?", {{"Sim", [&] { heard += "yes "; }}});
    // The presses peel off one layer each: first the list, then the box without its "yes", then
    // the window. The fourth finds nothing open and goes on to the scene.
    EXPECT_FALSE(escapeGoesOn());
    EXPECT_FALSE(list.isOpen());
    EXPECT_TRUE(MessageBox::anyOpen());
    EXPECT_FALSE(escapeGoesOn());
    EXPECT_FALSE(MessageBox::anyOpen());
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(escapeGoesOn());
    EXPECT_EQ(heard, "panel ");
    EXPECT_TRUE(escapeGoesOn());
    EXPECT_EQ(heard, "panel ");
    // This field lies in no window, so the Escape that takes the keyboard from it has nothing to
    // close and reaches the scene.
    click("Loose");
    EXPECT_TRUE(escapeGoesOn());
    EXPECT_FALSE(TextField::focused());

    LogConsole::show();
    // The console's button is found by the text on it, "0" here and "1" in the console's own test
    // after an error was logged.
    click("0");
    ASSERT_TRUE(findObject("LogPanel"));
    EXPECT_FALSE(escapeGoesOn());
    EXPECT_FALSE(findObject("LogPanel"));
}

TEST_F(Widgets, ThePickerAnswersByKeysOrPointerButNotOnCancel) {
    // The ending is in capitals on purpose: the picker must still offer the file, while it leaves
    // out the text file beside it.
    const std::string file = data.write("liveries/azul.PNG", Picture(4, 4).encodePng());
    data.write("liveries/notes.txt", "");
    std::vector<std::string> answers;
    const auto open = [&] {
        PicturePicker::open([&](const std::string& path) { answers.push_back(path); }, {.folder = data.path()});
    };
    open();
    click("liveries");
    EXPECT_FALSE(Ui::locate("notes.txt"));
    for (const Key key : {Key::Down, Key::Down, Key::Return}) type(key);
    open();
    type(Key::Escape);
    // The picker does not vanish in the frame of the key but is gone within two more.
    EXPECT_TRUE(PicturePicker::isOpen());
    frames(2);
    EXPECT_FALSE(PicturePicker::isOpen());
    // The second opening was cancelled, so only the first one has answered, with the full path.
    EXPECT_EQ(answers, std::vector{file});
}

TEST_F(Widgets, TheLogConsoleShowsWhatWasLoggedWhileItWasShut) {
    LogConsole::show();
    // Logged while the panel is still closed. The message must be kept until the click opens it.
    Log::error("Faltou o modelo");
    frames(1);
    click("1");
    frames(1);
    EXPECT_EQ(findObject("Log")->getInChildren<Label>()->text, "Faltou o modelo");
}

TEST_F(Widgets, ADotMatrixRunsItsQueueInOrder) {
    auto& display = Object::create("Radar").add<DotMatrix>();
    for (const char* speed : {"42", "57"}) {
        display.queueText(speed);
        display.queuePause(1);
        display.queueClear();
    }
    for (const char* expected : {"42", "57", ""}) {
        // Each text stays for its pause of one second. The checks fall at 0.8, 1.6 and 2.4
        // seconds, so they meet the first text, the second, and the empty display after the last
        // clear.
        engine.advance(0.8f);
        EXPECT_EQ(display.text(), expected);
    }
}

} // namespace

} // namespace vantor
