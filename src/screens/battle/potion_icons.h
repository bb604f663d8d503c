// The six potion icons of the battle's item panel, in the order of kPotions.
#pragma once

#include <array>

#include "game/potions.h"
#include "ui/control_name.h"

namespace tv {

struct PotionIcon {
  ControlName control;
  ControlName countLabel;
};

inline constexpr std::array<PotionIcon, kPotions.size()> kPotionIcons = {{
    {ControlName{"薬A"}, ControlName{"薬Aラベル"}},
    {ControlName{"薬B"}, ControlName{"薬Bラベル"}},
    {ControlName{"薬C"}, ControlName{"薬Cラベル"}},
    {ControlName{"魔法薬A"}, ControlName{"魔法薬Aラベル"}},
    {ControlName{"魔法薬B"}, ControlName{"魔法薬Bラベル"}},
    {ControlName{"魔法薬C"}, ControlName{"魔法薬Cラベル"}},
}};

}  // namespace tv
