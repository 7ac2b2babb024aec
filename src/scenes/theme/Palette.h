#pragma once

#include "engine/core/Math.h"

namespace Korvel::Merge::Theme {

constexpr Color Ink = Color::Hex(0x5b3a29);
constexpr Color SoftInk = Color::Hex(0x96714f);
constexpr Color Paper = Color::Hex(0xfff8ea);
constexpr Color Sand = Color::Hex(0xf5e6c8);
constexpr Color Edge = Color::Hex(0xe2bf8f);
constexpr Color Wood = Color::Hex(0x8f5d31);
constexpr Color White{};
constexpr Color Green = Color::Hex(0x4caf3a);
constexpr Color Orange = Color::Hex(0xff9f2e);
constexpr Color Blue = Color::Hex(0x3fa9e8);
constexpr Color Red = Color::Hex(0xf05a4a);
constexpr Color Purple = Color::Hex(0xa06ae8);
constexpr Color Gold = Color::Hex(0xffd45e);
/// The lip of a grey button, and the outline of a caption on a button that cannot be pressed.
constexpr Color Stone = Color::Hex(0x766c62);
/// What lies between a popup and the screen under it.
constexpr Color Dim = Color::Hex(0x1e1208, 0.66f);

/// The colours of buttons and bars: green goes on, orange is for titles and videos, blue informs, red closes.
enum class Tone { Green, Orange, Blue, Red, Purple, Grey, Cream };

} // namespace Korvel::Merge::Theme
