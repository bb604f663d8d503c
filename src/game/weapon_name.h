// The name of the hero's weapon: five words that grow with the hero's attributes, kept in the
// record as word numbers (weaponNameA..weaponGrade) and read back on the status screen.
#pragma once

#include <string>

#include "state/game_state.h"

namespace tv {

// Sets each word number to how many of its attribute's thresholds the attribute exceeds; an
// attribute that exceeds none leaves the stored number as it is.
void updateWeaponWords(GameState& state);

// "くすんでありふれた刃こぼれの短剣(粗末)": words A, B, C, the noun and the grade in brackets.
// A word number outside its list gives no word.
std::string weaponName(const GameState& state);

}  // namespace tv
