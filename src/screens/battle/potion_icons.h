// The six potion icons of the battle's item panel, in the order of kPotions.
#pragma once

#include <array>

namespace tv {

struct PotionIcon {
  const char* control;
  const char* countLabel;
  const char* tip;
  const char* picture;
};

inline constexpr std::array<PotionIcon, 6> kPotionIcons = {{
    {"薬A", "薬Aラベル", "回復薬（小）", "potion_hp_small"},
    {"薬B", "薬Bラベル", "回復薬（中）", "potion_hp_medium"},
    {"薬C", "薬Cラベル", "回復薬（大）", "potion_hp_large"},
    {"魔法薬A", "魔法薬Aラベル", "魔法薬（小）", "potion_mp_small"},
    {"魔法薬B", "魔法薬Bラベル", "魔法薬（中）", "potion_mp_medium"},
    {"魔法薬C", "魔法薬Cラベル", "魔法薬（大）", "potion_mp_large"},
}};

}  // namespace tv
