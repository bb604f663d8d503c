// Values the hero's attributes give: the four combat sums and the maximum HP and MP.
#pragma once

#include "state/game_state.h"

namespace tv {

// The four combat sums before rounding, each formed left to right in double precision. The
// record stores them rounded half to even; the status screen shows them cut to their integer
// part; the sword, palm and kick skills build on the sword, punch and kick sums.
struct CombatSums {
  double sword;
  double shield;
  double punch;
  double kick;
};
CombatSums combatSums(const GameState& state);

// Recomputes swordAttack, shieldDefence, punchAttack and kickAttack from the attributes.
void deriveCombatValues(GameState& state);

// The maximum HP and MP the attributes give, at creation and at every new level.
int maxHpFor(const GameState& state);
int maxMpFor(const GameState& state);

}  // namespace tv
