#include "game/derived_values.h"

namespace tv {

CombatSums combatSums(const GameState& s) {
  // Each sum is formed left to right exactly as written, in double precision.
  const double focusThird = s[slot::focus] / 3.0;
  const double insightThird = s[slot::insight] / 3.0;
  const int weaponAndStrength = s[slot::weaponPower] + s[slot::strength];
  return {
      focusThird + weaponAndStrength + insightThird,
      s[slot::vitality] / 2.0 + s[slot::strength] / 2.0 + focusThird + insightThird,
      focusThird + s[slot::strength] + insightThird,
      focusThird + s[slot::agility] + insightThird,
  };
}

void deriveCombatValues(GameState& s) {
  const CombatSums sums = combatSums(s);
  s.set(slot::swordAttack, roundHalfEven(sums.sword));
  s.set(slot::shieldDefence, roundHalfEven(sums.shield));
  s.set(slot::punchAttack, roundHalfEven(sums.punch));
  s.set(slot::kickAttack, roundHalfEven(sums.kick));
}

int maxHpFor(const GameState& s) {
  return 2 * s[slot::vitality] + s[slot::spirit];
}

int maxMpFor(const GameState& s) {
  return 2 * s[slot::magic] + s[slot::focus];
}

}  // namespace tv
