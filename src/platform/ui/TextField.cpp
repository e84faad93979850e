/*
 * Edits one line of text with a caret, for one focused field at a time. focusedField is shared by
 * all fields: a press that ends on a field sets it, and submitting, Escape or disabling that field
 * clears it. readKeyboard() decodes the text to whole letters, edits those and stores the result
 * through setText(), which reports changes.
 */
#include "platform/ui/TextField.h"

#include "platform/files/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Theme.h"
#include "platform/ui/draw/UiPainter.h"
#include "platform/ui/text/Fonts.h"

namespace vantor {
namespace {

constexpr float kInset = 14;
constexpr float kCaretWidth = 2;

Ref<TextField> focusedField;

} // namespace

void TextField::setText(std::string text) {
    if (digitsOnly) std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
    if (text == text_) return;
    text_ = std::move(text);
    if (onChange) onChange(text_);
}

void TextField::focus() {
    focusedField = this;
    caret_ = decodeUtf8(text_).size();
}

void TextField::dropFocus() { focusedField = nullptr; }

Ref<TextField> TextField::focused() { return focusedField; }

void TextField::onPointerUp(const PointerEvent& event) {
    if (event.overTarget) focus();
}

void TextField::onDisable() {
    if (focusedField.get() == this) dropFocus();
}

void TextField::readKeyboard() {
    std::u32string letters = decodeUtf8(text_);
    // setText() leaves the caret alone, so it may lie past the end of a text that has since become
    // shorter, where insert() and erase() would throw.
    caret_ = std::min(caret_, letters.size());
    for (const char32_t letter : decodeUtf8(Input::typedText())) {
        const bool allowed = digitsOnly ? letter >= U'0' && letter <= U'9' : letter >= U' ';
        if (allowed && letters.size() < maxLetters) letters.insert(caret_++, 1, letter);
    }
    if (Input::repeated(Key::Backspace) && caret_ > 0) letters.erase(--caret_, 1);
    if (Input::repeated(Key::Delete)) letters.erase(caret_, 1);
    if (Input::repeated(Key::Left) && caret_ > 0) --caret_;
    if (Input::repeated(Key::Right) && caret_ < letters.size()) ++caret_;
    if (Input::pressed(Key::Home)) caret_ = 0;
    if (Input::pressed(Key::End)) caret_ = letters.size();
    // One call after all the edits, so onChange hears of the finished text and not of each key.
    setText(encodeUtf8(letters));

    const bool submitted = Input::released(Key::Return) || Input::released(Key::KeypadEnter);
    // Focus goes before onSubmit runs, so a handler that focuses a field does not lose that focus
    // here.
    if (submitted || Input::released(Key::Escape) || !interactable) dropFocus();
    // The handler gets a copy, so it can call setText() on this field and still read what was
    // submitted.
    if (submitted && onSubmit) onSubmit(std::string(text_));
}

void TextField::draw(UiPainter& painter, const Rect& rect) {
    const bool hasFocus = focusedField.get() == this;
    const RoundedRect well{rect, Theme::kControlRadius};
    painter.fill(well, {Theme::kWell});

    const std::u32string letters = decodeUtf8(text_);
    float caretX = 0;
    for (const char32_t letter : std::u32string_view(letters).substr(0, hasFocus ? caret_ : 0))
        caretX += Fonts::typeface(Font::Regular).advance(letter) * Theme::kBodySize;
    // In a field 228 wide, 200 are free: a caret at 250 shifts the text left by 50 and lands on
    // the right inset. Without focus caretX is 0, so the text shows from its start.
    const float scrolled = std::max(caretX - (rect.size().x - 2 * kInset), 0.0f);
    const Vec2 start{rect.min.x + kInset - scrolled, rect.center().y};
    painter.text(letters, start, Font::Regular, Theme::kBodySize, Theme::kText);

    const Vec2 caret = start + Vec2(caretX, 0);
    const Vec2 reach = Vec2(kCaretWidth, Theme::kBodySize) / 2.0f;
    if (hasFocus && repeat(Time::realNow(), 1) < 0.6f) painter.fill({{caret - reach, caret + reach}}, {Theme::kAccent});
    painter.outline(well, hasFocus ? 2.0f : 1.0f, hasFocus ? Theme::kAccent : Theme::kOutline);
}

} // namespace vantor
