#include "state/game_state.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(GameState, ValuesAreHeldAtTheSixteenBitLimits) {
  GameState s;
  s.set(slot::gold, 32760);
  s.add(slot::gold, 100);
  EXPECT_EQ(s[slot::gold], 32767);
  s.set(slot::posY, -40000);
  EXPECT_EQ(s[slot::posY], -32768);
  s.add(slot::posY, -1);
  EXPECT_EQ(s[slot::posY], -32768);
}

// Copies of a record share the name's text; each copy still keeps its own name.
TEST(GameState, ACopysNameIsItsOwnThoughItsTextIsShared) {
  GameState record;
  record.heroName = std::string(100000, 'a');
  GameState copy = record;
  EXPECT_EQ(&copy.heroName.str(), &record.heroName.str());
  EXPECT_EQ(copy, record);

  copy.heroName = copy.heroName + "b";
  EXPECT_EQ(record.heroName.size(), 100000u);
  EXPECT_NE(copy, record);

  // Equal names in separate texts are equal; the empty name is the default one.
  copy.heroName = std::string(100000, 'a');
  EXPECT_EQ(copy, record);
  copy.heroName = "";
  EXPECT_EQ(copy.heroName, GameState{}.heroName);
  EXPECT_TRUE(copy.heroName.empty());
  EXPECT_EQ("おお、" + SharedText("アレン") + "！", "おお、アレン！");
  EXPECT_EQ(SharedText("アレン") + "は", "アレンは");
}

TEST(GameState, SlotsAreFoundByRecordNameOrIndex) {
  EXPECT_EQ(slotByName("strength"), slot::strength);
  EXPECT_EQ(slotByName("bossId"), 54);
  EXPECT_EQ(slotByName("finalSkillUnlock"), 72);
  EXPECT_EQ(slotByName("60"), 60);
  EXPECT_EQ(slotByName("0"), 0);
  EXPECT_EQ(slotByName("100"), 100);
  EXPECT_EQ(slotByName("101"), std::nullopt);
  EXPECT_EQ(slotByName("-1"), std::nullopt);
  EXPECT_EQ(slotByName("Strength"), std::nullopt);
  EXPECT_EQ(slotByName("4x"), std::nullopt);
  EXPECT_EQ(slotName(slot::location), "location");
  EXPECT_EQ(slotName(49), "");
}

TEST(GameState, RoundHalfEven) {
  EXPECT_EQ(roundHalfEven(6.5), 6);
  EXPECT_EQ(roundHalfEven(7.5), 8);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(2.8), 3);
  EXPECT_EQ(roundHalfEven(4.333), 4);
}

}  // namespace
}  // namespace tv
