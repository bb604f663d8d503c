// The picture of each potion, in the order of kPotions: the village shop, the item screen and the
// battle's item panel all show a potion by it.
#pragma once

#include <array>

#include "game/potions.h"

namespace tv {

inline constexpr std::array<const char*, kPotions.size()> kPotionPictures = {
    "potion_hp_small", "potion_hp_medium", "potion_hp_large",
    "potion_mp_small", "potion_mp_medium", "potion_mp_large",
};

}  // namespace tv
