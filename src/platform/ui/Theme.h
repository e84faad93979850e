#pragma once

#include "platform/math/Color.h"

namespace vantor::Theme {

// The one look of every widget: night-blue panels with the amber of a destination sign.

inline constexpr Color kPanel = Color::hex(0x141b26);
inline constexpr Color kGlass = Color::hex(0x111822, 0.82f); ///< Over the 3D view.
inline constexpr Color kScrim = Color::hex(0x05080c, 0.6f);  ///< Behind something modal.
inline constexpr Color kSurface = Color::hex(0x273243);      ///< Of a button on a panel.
inline constexpr Color kWell = Color::hex(0x0a0f16);         ///< Of a field.
inline constexpr Color kTrack = Color::hex(0x3a475b);
inline constexpr Color kOutline = Color::hex(0xffffff, 0.14f);

inline constexpr Color kText = Color::hex(0xf3f6fa);
inline constexpr Color kMutedText = Color::hex(0xa3b1c4);
inline constexpr Color kAccent = Color::hex(0xffb41f);
inline constexpr Color kOnAccent = Color::hex(0x1b1406);
inline constexpr Color kGreen = Color::hex(0x3ddc84);
inline constexpr Color kRed = Color::hex(0xff5a4f);
inline constexpr Color kBlue = Color::hex(0x4da6ff);

// In canvas units, of which the screen has at least 1280 by 720.
inline constexpr float kPanelRadius = 16;
inline constexpr float kControlRadius = 10;
inline constexpr float kControlHeight = 46;
inline constexpr float kGap = 8;
inline constexpr float kPadding = 20;
inline constexpr float kTitleSize = 26;
inline constexpr float kBodySize = 18;
inline constexpr float kSmallSize = 14;

} // namespace vantor::Theme
