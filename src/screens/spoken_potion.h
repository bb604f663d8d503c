// What a screen reader says for a potion's picture: the village shop, the item screen and the
// battle's item panel name their potions alike.
#pragma once

#include <array>
#include <string>

#include "game/decimal.h"
#include "game/potions.h"

namespace tv {

// The potions' names, in the order of kPotions, as the battle's item panel gives them.
inline constexpr std::array<const char*, kPotions.size()> kPotionNames = {
    "回復薬（小）", "回復薬（中）", "回復薬（大）", "魔法薬（小）", "魔法薬（中）", "魔法薬（大）",
};

// "回復薬（小）、3個": the name of kPotions[index] and how many of it the record holds.
inline std::string spokenPotion(size_t index, const GameState& record) {
  return std::string(kPotionNames[index]) + "、" + decimal(record[kPotions[index].countSlot]) +
         "個";
}

}  // namespace tv
