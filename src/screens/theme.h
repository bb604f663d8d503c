// The colours and fonts the screens share.
#pragma once

#include "ui/control.h"

namespace tv::theme {

inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kGothic = "ＭＳ Ｐゴシック";

inline constexpr Color kNight = Color::rgb24(0x1D1B3A);
inline constexpr Color kDusk = Color::rgb24(0x4B3F72);
inline constexpr Color kParchment = Color::rgb24(0xF2E6C9);
// Bright enough for text on dusk (4.7:1) as well as on night.
inline constexpr Color kGold = Color::rgb24(0xE3B04F);

}  // namespace tv::theme
