#include <gtest/gtest.h>

#include <string>

#include "game/derived_values.h"
#include "game/skill_marks.h"
#include "game/skills.h"

namespace tv {
namespace {

const Skill& skillNamed(const std::string& name) {
  for (const Skill& skill : kSkillTable) {
    if (name == skill.name) return skill;
  }
  throw std::runtime_error("no skill " + name);
}

GameState hero() {
  GameState s;
  s.set(slot::strength, 10);
  s.set(slot::focus, 6);
  s.set(slot::insight, 3);
  s.set(slot::agility, 7);
  s.set(slot::weaponPower, 5);
  s.set(slot::magic, 8);
  s.set(slot::fireValue, 4);
  s.set(slot::waterValue, 5);
  s.set(slot::windValue, 6);
  s.set(slot::earthValue, 7);
  s.set(slot::spiritSpirit, 2);
  s.set(slot::spiritAttack, 1);
  s.set(slot::swordAttack, 20);
  return s;
}

TEST(SkillBonus, EachSkillComputesItsOwnFormula) {
  // Punch sum 13, kick sum 10, sword sum 18 for this hero.
  const struct {
    const char* skill;
    int bonus;
  } cases[] = {
      {"剣技・霞", 5},
      {"みだれ斬り", 10},
      {"みだれ打ち", 4},         // R(13 / 3)
      {"みだれ蹴り", 3},         // R(10 / 3)
      {"掌技・朔夜", 6},         // R(6.5): half to even
      {"蹴技・皐月", 5},         // R(5)
      {"ファイアーボール", -7},  // 4 + 8 + 2 - (1 + 20)
      {"アイスジャベリン", -6},
      {"ウィンドカッター", -5},
      {"ストーンクラッシュ", -4},
      {"精霊の鉄槌", 18},
      {"インペリアルブレード", 27},
      {"ミラーヴァルキリー", 32},  // F(32.4)
      {"ドラゴンファング", 36},
      {"フレイムバースト", 8},
      {"アイスレイン", 10},
      {"ドラゴンウィング", 12},
      {"アースシェイク", 14},
      {"ディメンショングラビティ", 44},
  };
  const GameState state = hero();
  for (const auto& c : cases) EXPECT_EQ(skillNamed(c.skill).bonus(state), c.bonus) << c.skill;
  EXPECT_EQ(skillNamed("精霊の歌").bonus, nullptr);
  EXPECT_EQ(songHealing(state), 14);  // F(12 * 1.2)
}

TEST(SkillBonus, HalvesRoundToTheEvenNeighbour) {
  GameState state = hero();
  state.set(slot::strength, 12);  // punch sum 15
  EXPECT_EQ(skillNamed("みだれ打ち").bonus(state), 5);
  EXPECT_EQ(skillNamed("掌技・朔夜").bonus(state), 8);  // R(7.5)
}

TEST(SkillBonus, SwordMultiplesAreFlooredInDoublePrecision) {
  GameState state = hero();
  state.set(slot::strength, 17);
  state.set(slot::weaponPower, 2);  // sword sum 2 + 19 + 1
  EXPECT_DOUBLE_EQ(combatSums(state).sword, 22);
  EXPECT_EQ(skillNamed("インペリアルブレード").bonus(state), 33);
  state.set(slot::weaponPower, 5);
  state.set(slot::strength, 15);
  state.set(slot::focus, 4);
  state.set(slot::insight, 1);  // sword sum 21 2/3
  EXPECT_EQ(skillNamed("インペリアルブレード").bonus(state), 32);
}

TEST(SkillMatch, NeedsTheWordInOrderAndTheMp) {
  GameState state = hero();
  state.set(slot::mp, 9);
  EXPECT_EQ(matchSkill({kSword, kSword, kSword}, state), nullptr);
  state.set(slot::mp, 10);
  EXPECT_STREQ(matchSkill({kSword, kSword, kSword}, state)->name, "みだれ斬り");
  EXPECT_STREQ(matchSkill({kFeint, kShield, kSword}, state)->name, "剣技・霞");
  EXPECT_EQ(matchSkill({kSword, kShield, kFeint}, state), nullptr);
  EXPECT_EQ(matchSkill({kFire, kWater, kWind}, state), nullptr);
}

TEST(SkillMatch, TheLastSkillNeedsItsUnlockMark) {
  GameState state = hero();
  state.set(slot::mp, 100);
  EXPECT_EQ(matchSkill({kShield, kShield, kShield}, state), nullptr);
  state.set(slot::finalSkillUnlock, kFinalSkillUnlockMark + 1);
  EXPECT_EQ(matchSkill({kShield, kShield, kShield}, state), nullptr);
  state.set(slot::finalSkillUnlock, kFinalSkillUnlockMark);
  EXPECT_STREQ(matchSkill({kShield, kShield, kShield}, state)->name, "ディメンショングラビティ");
  state.set(slot::mp, 87);
  EXPECT_EQ(matchSkill({kShield, kShield, kShield}, state), nullptr);
}

}  // namespace
}  // namespace tv
