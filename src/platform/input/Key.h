/*
 * Gives keyboard keys and mouse buttons one set of integer codes, so that a single Key can name
 * either.
 */
#pragma once

namespace vantor {

/// Physical keys, numbered as USB keyboards number them, and the mouse buttons.
// clang-format off
enum class Key : int {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Zero comes after nine: Digit1 is 30 and Digit0 is 39, so 29 plus the digit holds for 1 to 9
    // only.
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    NumLock, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod,
    Menu = 101,
    LeftCtrl = 224, LeftShift, LeftAlt, LeftSuper, RightCtrl, RightShift, RightAlt, RightSuper,
    // Starts well past RightSuper, which is 231, so no button shares a key's number.
    MouseLeft = 300, MouseRight, MouseMiddle,
};
// clang-format on

} // namespace vantor
