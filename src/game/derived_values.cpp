#include "game/derived_values.h"

namespace tv {

CombatSums combatSums(const GameState& s) {
  // Each sum is formed left to right exactly as written, in double precision.
  const double focusThird = s[focus] / 3.0;
  const double insightThird = s[insight] / 3.0;
  const int weaponAndStrength = s[weaponPower] + s[strength];
  return {
      focusThird + weaponAndStrength + insightThird,
      s[vitality] / 2.0 + s[strength] / 2.0 + focusThird + insightThird,
      focusThird + s[strength] + insightThird,
      focusThird + s[agility] + insightThird,
  };
}

void deriveCombatValues(GameState& s) {
  const CombatSums sums = combatSums(s);
  s.set(swordAttack, roundHalfEven(sums.sword));
  s.set(shieldDefence, roundHalfEven(sums.shield));
  s.set(punchAttack, roundHalfEven(sums.punch));
  s.set(kickAttack, roundHalfEven(sums.kick));
}

int maxHpFor(const GameState& s) {
  return 2 * s[vitality] + s[spirit];
}

int maxMpFor(const GameState& s) {
  return 2 * s[magic] + s[focus];
}

}  // namespace tv
