// A screen that works with the record and shows the hero's panel: portrait, name, sex, level,
// HP and MP. The village, cave, battle, status and item screens share it.
#pragma once

#include <optional>
#include <string>

#include "game/decimal.h"
#include "ui/screen.h"

namespace tv {

// The hero's panel, on every screen that shows it.
namespace hero {
inline constexpr auto kPortraits = numberedNames<9>(ControlName{"顔絵表示"});
inline constexpr ControlName kName{"名前"};
inline constexpr ControlName kSex{"性別"};
inline constexpr ControlName kLevel{"レベル"};
inline constexpr ControlName kHp{"現在HP表示"};
inline constexpr ControlName kMaxHp{"最大HP表示"};
inline constexpr ControlName kMp{"現在MP表示"};
inline constexpr ControlName kMaxMp{"最大MP表示"};
}  // namespace hero

class GameScreen : public Screen {
 protected:
  using Screen::Screen;

  // The nine portrait pictures 顔絵表示1..顔絵表示9, stacked at one place and hidden, inside
  // `frame` if one is given.
  void addPortraits(Rect rect, std::optional<ControlName> frame = std::nullopt);
  // Shows the portrait of faceNo (none for a value outside 1..9) and hides the others.
  void showPortrait();
  // Fills whichever of 名前, 性別, レベル, 現在HP表示, 最大HP表示, 現在MP表示, 最大MP表示 the
  // screen has, and shows the portrait. 性別 keeps its text for a sex other than 0 or 1.
  void showHeroPanel();
};

// "性別 : 男" for 0, "性別 : 女" for 1, nothing for another value.
const char* sexCaption(int sex);

}  // namespace tv
