// The six potion icons of the battle's item panel, in the order of kPotions.
#pragma once

#include <array>

#include "game/potions.h"

namespace tv {

struct PotionIcon {
  const char* control;
  const char* countLabel;
};

inline constexpr std::array<PotionIcon, kPotions.size()> kPotionIcons = {{
    {"薬A", "薬Aラベル"},
    {"薬B", "薬Bラベル"},
    {"薬C", "薬Cラベル"},
    {"魔法薬A", "魔法薬Aラベル"},
    {"魔法薬B", "魔法薬Bラベル"},
    {"魔法薬C", "魔法薬Cラベル"},
}};

}  // namespace tv
