// The battle's rules on the model alone: damage, the monsters' turn, flight, and the phases the
// commands lead through. The screen's side is covered by the battle scenario files.
#include "game/battle.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/potions.h"
#include "game/quest_stages.h"
#include "recording_dice.h"

namespace tv {
namespace {

using Dice = testing::RecordingDice;

GameState heroInTheCave() {
  GameState hero;
  hero.heroName = "アレン";
  hero.set(slot::location, locationCode(Location::Cave));
  hero.set(slot::floor, 1);
  hero.set(slot::hp, 30);
  hero.set(slot::maxHp, 30);
  hero.set(slot::mp, 40);
  hero.set(slot::maxMp, 40);
  return hero;
}

// A battle against the floor's first formation: one slime in the middle.
Battle battleWithOneSlime(const GameState& hero) {
  Dice dice{1};
  Battle battle = openBattle(hero, dice);
  EXPECT_EQ(dice.draws, (std::vector<int>{0, 10}));
  return battle;
}

TEST(BattleModel, OpeningPlacesTheFormationAndSaysWhoAppeared) {
  const Battle battle = battleWithOneSlime(heroInTheCave());
  EXPECT_FALSE(battle.monster(1).alive);
  EXPECT_TRUE(battle.monster(2).alive);
  EXPECT_EQ(battle.monster(2).name, "スライム");
  EXPECT_EQ(battle.messages[0], "スライムが現れた");
  EXPECT_EQ(battle.messages[1], "どうしますか？");
  EXPECT_EQ(battle.phase, BattlePhase{});
  EXPECT_TRUE(battle.canFlee);
}

TEST(BattleModel, TargetAttackDamage) {
  // The slime has defence 10, hp 10 and the element 水.
  const struct {
    int sword, roll, bonus;
    const char* element;
    int overbreak;
    int damage;
  } cases[] = {
      {12, 3, 0, "", 0, 5},    // 12 + 3 - 10
      {5, 4, 0, "", 0, 1},     // below 1: a third of the roll
      {5, 2, 0, "", 0, 0},     // a third of 2 is nothing
      {5, 2, 0, "", 7, 7},     // the gauge comes on top, even of nothing
      {10, 3, 4, "火", 0, 9},  // fire beats water: F(7 * 1.4)
      {10, 3, 4, "風", 0, 7},
  };
  for (const auto& c : cases) {
    GameState hero = heroInTheCave();
    hero.set(slot::swordAttack, c.sword);
    Battle battle = battleWithOneSlime(hero);
    battle.skillBonus = c.bonus;
    battle.skillElement = c.element;
    battle.overbreak = c.overbreak;
    Dice dice{c.roll};
    attackMonster(battle, hero, 2, dice);
    SCOPED_TRACE(::testing::Message() << "sword " << c.sword << " roll " << c.roll << " element "
                                      << c.element << " overbreak " << c.overbreak);
    EXPECT_EQ(battle.messages[1], "スライムに" + std::to_string(c.damage) + "ダメージを与えた");
    EXPECT_EQ(battle.monster(2).hp, 10 - c.damage);
    // The skill's bonus is spent with the blow; the gauge too while a monster stands.
    EXPECT_EQ(battle.skillBonus, 0);
    EXPECT_EQ(battle.skillElement, "");
    EXPECT_EQ(battle.overbreak, 0);
    EXPECT_EQ(battle.phase.next, NextStep::MonstersTurn);
  }
}

TEST(BattleModel, AKillingBlowCountsThePayAndEndsTheBattle) {
  GameState hero = heroInTheCave();
  hero.set(slot::swordAttack, 30);
  Battle battle = battleWithOneSlime(hero);
  battle.overbreak = 5;
  Dice dice{6};
  attackMonster(battle, hero, 2, dice);
  EXPECT_FALSE(battle.monster(2).alive);
  EXPECT_EQ(battle.messages[2], "スライムは死んだ・・・");
  EXPECT_EQ(battle.expWon, 1);
  EXPECT_EQ(battle.goldWon, 1);
  EXPECT_EQ(battle.overbreak, 5);  // kept for nothing: no monster is left
  EXPECT_EQ(battle.phase.next, NextStep::Victory);
}

TEST(BattleModel, TheMonstersTurnReseedsAndDrawsTheBlowThenTheDodge) {
  GameState hero = heroInTheCave();
  hero.set(slot::shieldDefence, 3);
  hero.set(slot::spiritDefence, 1);
  Battle battle = battleWithOneSlime(hero);
  battle.skillFired = true;
  Dice dice{5, 2};  // 6 + 5 - 4 = 7 damage, not dodged
  monstersAttack(battle, hero, dice);
  EXPECT_EQ(dice.draws, (std::vector<int>{0, 6, 10}));
  EXPECT_EQ(battle.messages[0], "スライムの液体飛ばしで、7のダメージをうけた");
  EXPECT_EQ(hero[slot::hp], 23);
  EXPECT_FALSE(battle.skillFired);
  EXPECT_EQ(battle.phase.next, NextStep::TurnEnd);

  Dice dodged{5, 1};
  monstersAttack(battle, hero, dodged);
  EXPECT_EQ(battle.messages[0], "アレンはスライムの攻撃をかわした");
  EXPECT_EQ(hero[slot::hp], 23);

  // HP never falls below 0, and the turn's end then lays the hero to rest.
  hero.set(slot::hp, 2);
  Dice hard{6, 2};
  monstersAttack(battle, hero, hard);
  EXPECT_EQ(hero[slot::hp], 0);
  endMonstersTurn(battle, hero);
  EXPECT_EQ(battle.messages[0], "アレンはこの世を去りました・・・");
  EXPECT_TRUE(battle.phase.defeated);
  EXPECT_FALSE(battle.phase.commandsOpen);
}

TEST(BattleModel, TheFlightDieShrinksWithQuickness) {
  const struct {
    int agility, spiritAgility, sides;
  } cases[] = {{19, 0, 10}, {15, 5, 8}, {29, 0, 8}, {30, 0, 6}, {40, 0, 4}, {49, 1, 2}, {70, 0, 2}};
  for (const auto& c : cases) {
    GameState hero = heroInTheCave();
    hero.set(slot::agility, c.agility);
    hero.set(slot::spiritAgility, c.spiritAgility);
    Battle battle = battleWithOneSlime(hero);
    Dice dice{1};
    tryToFlee(battle, hero, dice);
    EXPECT_EQ(dice.draws, std::vector<int>{c.sides}) << c.agility << " + " << c.spiritAgility;
    EXPECT_EQ(battle.phase.next, NextStep::Fled);
  }
}

// The phases a turn leads through, as the screen shows them: whether the commands are open,
// which choice is open, which 次へ is shown.
TEST(BattleModel, PhasesOfATurn) {
  using C = BattleChoice;
  using N = NextStep;
  auto phase = [](bool open, C choice, N next) { return BattlePhase{choice, open, next, false}; };
  GameState hero = heroInTheCave();
  hero.set(slot::mp, 10);
  Battle battle = battleWithOneSlime(hero);

  chooseAttackTarget(battle);
  EXPECT_EQ(battle.phase, phase(false, C::Target, N::None));
  cancelChoice(battle);
  EXPECT_EQ(battle.phase, phase(true, C::None, N::None));

  // A single-target skill waits for its target; cancelling the choice keeps it waiting.
  for (int area = 1; area <= 3; ++area) dropIcon(battle, area, kSword);
  EXPECT_TRUE(battle.wordComplete());
  fireSkill(battle, hero);
  EXPECT_EQ(battle.messages[0], "アレンは、みだれ斬りを会得した。");
  EXPECT_EQ(battle.phase, phase(false, C::None, N::SkillAttack));
  EXPECT_FALSE(battle.wordComplete());
  chooseAttackTarget(battle);
  EXPECT_EQ(battle.phase, phase(false, C::Target, N::SkillAttack));
  cancelChoice(battle);
  EXPECT_EQ(battle.phase, phase(true, C::None, N::SkillAttack));
  // A word that spells nothing (no MP left) leaves the waiting skill as it is.
  for (int area = 1; area <= 3; ++area) dropIcon(battle, area, kSword);
  fireSkill(battle, hero);
  EXPECT_EQ(battle.messages[0], "");
  EXPECT_EQ(battle.phase, phase(false, C::None, N::SkillAttack));

  // The potion panel; with none to drink the turn is not used and the commands stay open.
  cancelChoice(battle);
  openPotions(battle);
  EXPECT_EQ(battle.phase, phase(false, C::Potion, N::None));
  Dice none{};
  drinkPotion(battle, hero, 0, none);
  EXPECT_EQ(battle.messages[0], "アイテムがありません");
  EXPECT_EQ(battle.phase, phase(true, C::None, N::PotionEnd));
  closePotions(battle);
  EXPECT_EQ(battle.phase, phase(true, C::None, N::SkillAttack));

  // Persuading a monster that cannot be persuaded uses the turn.
  choosePersuasionTarget(battle);
  EXPECT_EQ(battle.phase, phase(false, C::Persuasion, N::None));
  Dice dice{6};
  persuade(battle, hero, 2, dice);
  EXPECT_EQ(battle.messages[0], "スライムは説得できません！");
  EXPECT_EQ(battle.phase, phase(false, C::None, N::MonstersTurn));
}

TEST(BattleModel, AVictoryPaysAndRaisesOneLevel) {
  GameState hero = heroInTheCave();
  hero.set(slot::level, 1);
  hero.set(slot::exp, 0);
  hero.set(slot::expNext, 1);
  hero.set(slot::swordAttack, 30);
  Battle battle = battleWithOneSlime(hero);
  Dice blow{6};
  attackMonster(battle, hero, 2, blow);
  Dice growth{1, 2, 3, 4, 5, 1, 2, 3, 1, 2, 3, 1, 2};
  payVictory(battle, hero, growth);
  EXPECT_EQ(growth.draws, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3}));
  EXPECT_EQ(battle.messages[1], "アレンは1ゴールドを得た");
  EXPECT_EQ(battle.messages[2], "アレンは1経験値を得た");
  EXPECT_EQ(battle.messages[3], "アレンはレベルが上がった！");
  EXPECT_EQ(hero[slot::level], 2);
  EXPECT_EQ(hero[slot::hp], hero[slot::maxHp]);
  EXPECT_EQ(battle.phase.next, NextStep::Victory) << "the payout stays until the record is saved";
  victorySaved(battle);
  EXPECT_EQ(battle.phase.next, NextStep::Leave);
  EXPECT_EQ(leaveBattle(hero), Location::Cave);

  hero.set(slot::waterTablet, stage::kFinalTrialWon);
  EXPECT_EQ(leaveBattle(hero), Location::Closing);
  EXPECT_EQ(hero[slot::location], locationCode(Location::Closing));
}

}  // namespace
}  // namespace tv
