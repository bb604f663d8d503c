// What the village's places do for the hero: the bed at home, the potion shop and the temple.
#pragma once

#include <cstddef>

#include "game/random.h"
#include "state/game_state.h"

namespace tv {

// What the temple asks for one prayer.
inline constexpr int kDonation = 100;

// A night at home fills HP and MP.
void sleepAtHome(GameState& hero);

// Buys one of kPotions[index] at its price. Too little gold buys nothing, and neither does a
// count already at its limit: false then, and nothing changes.
bool buyPotion(GameState& hero, size_t index);

// The temple takes kDonation gold and raises one of the five spirit bonuses, unseen: a d5
// picks it. False, with nothing taken and nothing drawn, when the hero has too little gold.
bool donate(GameState& hero, Random& dice);

}  // namespace tv
