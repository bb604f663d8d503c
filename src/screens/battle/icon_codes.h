// The nine icons the hero drags to compose a skill: five abilities and four elements.
#pragma once

#include <array>
#include <string_view>

namespace tv {

enum IconCode : int {
  kNoIcon = 0,
  kSword = 1,
  kShield = 2,
  kPunch = 3,
  kKick = 4,
  kFeint = 5,
  kFire = 6,
  kWater = 7,
  kWind = 8,
  kEarth = 9,
};

struct AbilityIcon {
  IconCode code;
  const char* control;
  const char* picture;
};

inline constexpr std::array<AbilityIcon, 9> kAbilityIcons = {{
    {kSword, "剣", "icon_sword"},
    {kShield, "盾", "icon_shield"},
    {kPunch, "パンチ", "icon_punch"},
    {kKick, "キック", "icon_kick"},
    {kFeint, "フェイント", "icon_feint"},
    {kFire, "火", "icon_fire"},
    {kWater, "水", "icon_water"},
    {kWind, "風", "icon_wind"},
    {kEarth, "土", "icon_earth"},
}};

// The code of the icon control with this name; kNoIcon for any other control.
inline IconCode iconCodeOf(std::string_view control) {
  for (const auto& icon : kAbilityIcons) {
    if (control == icon.control) return icon.code;
  }
  return kNoIcon;
}

}  // namespace tv
