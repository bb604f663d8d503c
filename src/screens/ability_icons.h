// The controls and pictures of the nine icons a skill is spelt with: dragged in battle, shown on
// the status screen and in the skill list.
#pragma once

#include <array>
#include <string_view>

#include "game/skills.h"
#include "ui/control_name.h"

namespace tv {

struct AbilityIcon {
  IconCode code;
  ControlName control;  // named by the ability or element it stands for
  const char* picture;
};

inline constexpr std::array<AbilityIcon, 9> kAbilityIcons = {{
    {kSword, ControlName{"剣"}, "icon_sword"},
    {kShield, ControlName{"盾"}, "icon_shield"},
    {kPunch, ControlName{"パンチ"}, "icon_punch"},
    {kKick, ControlName{"キック"}, "icon_kick"},
    {kFeint, ControlName{"フェイント"}, "icon_feint"},
    {kFire, ControlName{"火"}, "icon_fire"},
    {kWater, ControlName{"水"}, "icon_water"},
    {kWind, ControlName{"風"}, "icon_wind"},
    {kEarth, ControlName{"土"}, "icon_earth"},
}};

// The code of the icon control with this name; kNoIcon for any other control.
inline IconCode iconCodeOf(std::string_view control) {
  for (const auto& icon : kAbilityIcons) {
    if (control == icon.control) return icon.code;
  }
  return kNoIcon;
}

// The icon of a code; null for kNoIcon.
inline const AbilityIcon* abilityIcon(IconCode code) {
  for (const auto& icon : kAbilityIcons) {
    if (icon.code == code) return &icon;
  }
  return nullptr;
}

// The picture of an icon.
inline const char* iconPicture(IconCode code) {
  const AbilityIcon* icon = abilityIcon(code);
  return icon ? icon->picture : "";
}

}  // namespace tv
