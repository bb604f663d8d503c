// The six potion icons of the battle's item panel, in the order of kPotions.
#pragma once

#include <array>

#include "game/potions.h"

namespace tv {

struct PotionIcon {
  const char* control;
  const char* countLabel;
  const char* tip;
};

inline constexpr std::array<PotionIcon, kPotions.size()> kPotionIcons = {{
    {"薬A", "薬Aラベル", "回復薬（小）"},
    {"薬B", "薬Bラベル", "回復薬（中）"},
    {"薬C", "薬Cラベル", "回復薬（大）"},
    {"魔法薬A", "魔法薬Aラベル", "魔法薬（小）"},
    {"魔法薬B", "魔法薬Bラベル", "魔法薬（中）"},
    {"魔法薬C", "魔法薬Cラベル", "魔法薬（大）"},
}};

}  // namespace tv
