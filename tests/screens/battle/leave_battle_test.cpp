#include <gtest/gtest.h>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

// A hero in the cave on floor 1, strong enough to kill a slime with one blow.
GameState heroInCave() {
  GameState s;
  s.heroName = "アレン";
  s.set(slot::location, 2);
  s.set(slot::floor, 1);
  s.set(slot::posX, 5);
  s.set(slot::posY, 7);
  s.set(slot::hp, 20);
  s.set(slot::maxHp, 30);
  s.set(slot::potionA, 3);
  s.set(slot::gold, 10);
  s.set(slot::level, 1);
  s.set(slot::expNext, 6);
  s.set(slot::swordAttack, 30);
  s.set(slot::shieldDefence, 3);
  return s;
}

TEST(LeaveBattle, AfterVictoryTheCaveOpensOnTheSavedRecord) {
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, heroInCave());
  battle.click("普通攻撃");
  battle.rolls({1});
  battle.click("ボタン2");
  battle.click("戦闘終了ボタン");
  battle.click("戦闘終了ボタン2");
  ASSERT_NE(battle.app().front(), nullptr);
  EXPECT_EQ(battle.app().front()->name(), "精霊の洞窟");
  EXPECT_EQ(battle.app().find("戦闘"), nullptr);
  GameState expected = heroInCave();
  expected.set(slot::gold, 11);
  expected.set(slot::exp, 1);
  EXPECT_EQ(battle.saved(), expected);
}

TEST(LeaveBattle, AfterFlightTheCaveOpensWithTheBattlesLossesAndNoGains) {
  GameState hero = heroInCave();
  hero.set(slot::agility, 50);  // a coin: 1 escapes
  testing::HeadlessGame battle;
  battle.rolls({4});  // the formation: three slimes
  battle.open(screens::kBattle, hero);
  battle.click("普通攻撃");
  battle.rolls({1});
  battle.click("ボタン1");  // a kill whose pay is lost by fleeing
  battle.rolls({6, 2, 6, 2});
  battle.click("防御へ");  // 6 + 6 - 3 twice
  battle.click("防御終了");
  battle.click("アイテム");
  battle.rolls({1});
  battle.click("薬A");  // + 7
  battle.rolls({1, 1, 1, 1});
  battle.click("防御へ");
  battle.click("防御終了");
  battle.rolls({1});
  battle.click("逃げる");
  EXPECT_EQ(battle.random.draws.back(), 2);
  battle.click("逃げ成功");
  ASSERT_NE(battle.app().front(), nullptr);
  EXPECT_EQ(battle.app().front()->name(), "精霊の洞窟");
  GameState expected = hero;
  expected.set(slot::hp, 20 - 9 - 9 + 7);
  expected.set(slot::potionA, 2);
  EXPECT_EQ(battle.saved(), expected);
}

TEST(LeaveBattle, AfterDefeatTheTitleContinuesFromTheCavesSave) {
  GameState hero = heroInCave();
  hero.set(slot::hp, 5);
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, hero);
  battle.click("アイテム");
  battle.rolls({1});
  battle.click("薬A");
  battle.rolls({6, 2});
  battle.click("防御へ");  // 6 + 6 - 3: 12 - 9 = 3 left
  battle.click("防御終了");
  battle.rolls({1, 6, 2});
  battle.click("ためる");
  battle.click("防御へ");
  battle.click("防御終了");
  EXPECT_EQ(battle.caption("メッセージ1"), "アレンはこの世を去りました・・・");
  battle.click("終了");
  ASSERT_EQ(battle.front().name(), "タイトル");
  EXPECT_EQ(battle.saved(), hero);
  battle.click("ボタンcontinue");
  ASSERT_NE(battle.app().front(), nullptr);
  EXPECT_EQ(battle.app().front()->name(), "精霊の洞窟");
  EXPECT_EQ(battle.saved(), hero);
}

TEST(Flight, TheDieShrinksWithAgilityAndTheSpiritBodysAgility) {
  const struct {
    int agility, bonus, sides;
  } bands[] = {
      {19, 0, 10}, {15, 5, 8}, {29, 0, 8}, {30, 0, 6}, {39, 0, 6},
      {40, 0, 4},  {40, 9, 4}, {49, 1, 2}, {50, 0, 2}, {200, 0, 2},
  };
  for (const auto& band : bands) {
    GameState hero = heroInCave();
    hero.set(slot::agility, band.agility);
    hero.set(slot::spiritAgility, band.bonus);
    testing::HeadlessGame battle;
    battle.rolls({1});  // the formation
    battle.open(screens::kBattle, hero);
    battle.rolls({2});
    battle.click("逃げる");
    EXPECT_EQ(battle.random.draws.back(), band.sides) << band.agility << " + " << band.bonus;
    EXPECT_EQ(battle.caption("メッセージ1"), "逃げられなかった・・・");
  }
}

}  // namespace
}  // namespace tv
