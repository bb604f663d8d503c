#include "game/derived_values.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct DerivedCase {
  int strength, agility, vitality, insight, focus, weaponPower;
  int sword, shield, punch, kick;
};

TEST(DerivedValues, CombatValuesRoundHalfToEvenInTheWrittenOrder) {
  const DerivedCase cases[] = {
      // The hero made with every default answer.
      {17, 3, 9, 5, 5, 5, 25, 16, 20, 6},
      // 女, 魔法, 裕福, 貯蓄, 孤独, 恋人, 冷徹, 大地, 属性水, 旅人, month 12, day 25.
      {5, 9, 5, 6, 7, 5, 14, 9, 9, 13},
      // shieldDefence exactly on a half: 0.5 goes to 0, 1.5 and 2.5 to 2, 3.5 to 4.
      {0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 3, 0, 0, 0, 0, 2, 0, 0},
      {0, 0, 5, 0, 0, 0, 0, 2, 0, 0},
      {1, 0, 6, 0, 0, 0, 1, 4, 1, 0},
      // focus 4, insight 4, strength 10, weaponPower 5: 1.33 + 15 + 1.33 = 17.67.
      {10, 0, 0, 4, 4, 5, 18, 8, 13, 3},
  };
  for (const auto& c : cases) {
    GameState s;
    s.set(slot::strength, c.strength);
    s.set(slot::agility, c.agility);
    s.set(slot::vitality, c.vitality);
    s.set(slot::insight, c.insight);
    s.set(slot::focus, c.focus);
    s.set(slot::weaponPower, c.weaponPower);
    deriveCombatValues(s);
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << " vitality " << c.vitality
                                    << " insight " << c.insight << " focus " << c.focus);
    EXPECT_EQ(s[slot::swordAttack], c.sword);
    EXPECT_EQ(s[slot::shieldDefence], c.shield);
    EXPECT_EQ(s[slot::punchAttack], c.punch);
    EXPECT_EQ(s[slot::kickAttack], c.kick);
  }
}

TEST(DerivedValues, MaximumHpAndMpComeFromTheAttributes) {
  GameState s;
  s.set(slot::vitality, 9);
  s.set(slot::spirit, 4);
  s.set(slot::magic, 6);
  s.set(slot::focus, 5);
  EXPECT_EQ(maxHpFor(s), 22);
  EXPECT_EQ(maxMpFor(s), 17);
}

}  // namespace
}  // namespace tv
