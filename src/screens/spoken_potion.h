// What a screen reader says of a potion on every screen that shows one.
#pragma once

#include <string>

#include "game/decimal.h"
#include "game/potions.h"

namespace tv {

// "回復薬（小）、3個": the name of kPotions[index] and how many of it the record holds.
inline std::string spokenPotion(size_t index, const GameState& record) {
  return std::string(kPotions[index].name) + "、" + decimal(record[kPotions[index].countSlot]) +
         "個";
}

}  // namespace tv
