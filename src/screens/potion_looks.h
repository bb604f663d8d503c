// How the screens show each potion, in the order of kPotions: its picture, which the village
// shop, the item screen and the battle's item panel draw it with, and its name, which the item
// panel gives as its tip and a screen reader says on every screen.
#pragma once

#include <array>
#include <string>

#include "game/decimal.h"
#include "game/potions.h"

namespace tv {

struct PotionLook {
  const char* picture;
  const char* name;
};

inline constexpr std::array<PotionLook, kPotions.size()> kPotionLooks = {{
    {"potion_hp_small", "回復薬（小）"},
    {"potion_hp_medium", "回復薬（中）"},
    {"potion_hp_large", "回復薬（大）"},
    {"potion_mp_small", "魔法薬（小）"},
    {"potion_mp_medium", "魔法薬（中）"},
    {"potion_mp_large", "魔法薬（大）"},
}};

// "回復薬（小）、3個": the name of kPotions[index] and how many of it the record holds.
inline std::string spokenPotion(size_t index, const GameState& record) {
  return std::string(kPotionLooks[index].name) + "、" + decimal(record[kPotions[index].countSlot]) +
         "個";
}

}  // namespace tv
