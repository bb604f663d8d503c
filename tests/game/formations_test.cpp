#include <gtest/gtest.h>

#include "game/formations.h"

namespace tv {
namespace {

GameState inCave(int floorNo, int trial = 0) {
  GameState state;
  state.set(slot::location, 2);
  state.set(slot::floor, floorNo);
  state.set(slot::bossId, trial);
  return state;
}

TEST(FormationChoice, FollowsTheFloorTableForEveryRoll) {
  // Rows: floors 1..6; columns: rolls 1..10.
  const int expected[6][10] = {
      {0, 0, 0, 1, 1, 1, 2, 2, 3, 3},        {5, 5, 5, 4, 4, 20, 7, 7, 6, 6},
      {8, 8, 8, 10, 10, 12, 12, 10, 21, 21}, {11, 11, 11, 9, 21, 21, 9, 9, 13, 13},
      {9, 9, 9, 11, 11, 11, 14, 14, 13, 13}, {9, 9, 9, 11, 11, 11, 14, 14, 13, 13},
  };
  for (int f = 1; f <= 6; ++f) {
    for (int roll = 1; roll <= 10; ++roll) {
      EXPECT_EQ(chooseFormation(inCave(f), roll), expected[f - 1][roll - 1])
          << "floor " << f << ", roll " << roll;
    }
  }
}

TEST(FormationChoice, APendingTrialOverridesEveryFloor) {
  for (int f = 0; f <= 7; ++f) {
    for (int trial = 1; trial <= 5; ++trial) {
      EXPECT_EQ(chooseFormation(inCave(f, trial), 9), 14 + trial) << "floor " << f;
    }
    EXPECT_EQ(chooseFormation(inCave(f, 6), 9),
              f >= 1 && f <= 6 ? chooseFormation(inCave(f), 9) : 0);
  }
}

TEST(FormationChoice, OutsideTheCaveOrItsFloorsOneSlimeAppears) {
  EXPECT_EQ(chooseFormation(inCave(0), 10), 0);
  EXPECT_EQ(chooseFormation(inCave(7), 10), 0);
  GameState village = inCave(3, 2);
  village.set(slot::location, 1);
  EXPECT_EQ(chooseFormation(village, 10), 0);
}

TEST(FormationChoice, OnlyTheTrialsCannotBeFled) {
  for (int id = 0; id < kFormations; ++id) {
    EXPECT_EQ(formationById(id).canFlee, id < 15 || id > 19) << "formation " << id;
  }
}

}  // namespace
}  // namespace tv
