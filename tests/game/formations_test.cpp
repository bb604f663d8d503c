#include <gtest/gtest.h>

#include <set>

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

bool isTrial(int formation) {
  return formation >= 15 && formation <= 19;
}

// Every roll of every floor opens a formation that exists and can be fled: only a pending trial
// brings a trial's formation.
TEST(FormationChoice, EveryRollOfEveryFloorOpensAnOrdinaryBattle) {
  for (int f = 1; f <= 6; ++f) {
    for (int roll = 1; roll <= 10; ++roll) {
      const int formation = chooseFormation(inCave(f), roll);
      ASSERT_GE(formation, 0) << "floor " << f << ", roll " << roll;
      ASSERT_LT(formation, kFormations) << "floor " << f << ", roll " << roll;
      EXPECT_FALSE(isTrial(formation)) << "floor " << f << ", roll " << roll;
      EXPECT_TRUE(formationById(formation).canFlee) << "floor " << f << ", roll " << roll;
    }
  }
}

// No formation of the table is left out: each one that is not a trial is met on some floor.
TEST(FormationChoice, EveryOrdinaryFormationIsMetOnSomeFloor) {
  std::set<int> met;
  for (int f = 1; f <= 6; ++f) {
    for (int roll = 1; roll <= 10; ++roll) met.insert(chooseFormation(inCave(f), roll));
  }
  for (int id = 0; id < kFormations; ++id) {
    EXPECT_EQ(met.count(id), isTrial(id) ? 0u : 1u) << "formation " << id;
  }
}

// The first floor brings only slimes, bloodies and will-o'-wisps (types 1 to 3); the last two
// floors are alike.
TEST(FormationChoice, TheFirstFloorIsGentleAndTheLastTwoAreAlike) {
  constexpr int kWillOWisp = 3;
  for (int roll = 1; roll <= 10; ++roll) {
    for (const int type : formationById(chooseFormation(inCave(1), roll)).types) {
      EXPECT_LE(type, kWillOWisp) << "roll " << roll;
    }
    EXPECT_EQ(chooseFormation(inCave(5), roll), chooseFormation(inCave(6), roll))
        << "roll " << roll;
  }
}

// The lowest and highest roll of each floor, and the rolls where the first floor's monsters
// change and the second floor's nymph appears.
TEST(FormationChoice, TheBoundaryRolls) {
  struct Case {
    int floor, roll, formation;
  };
  const Case cases[] = {
      {1, 1, 0},   {1, 3, 0}, {1, 4, 1},   {1, 10, 3}, {2, 1, 5},   {2, 5, 4},
      {2, 6, 20},  {2, 7, 7}, {2, 10, 6},  {3, 1, 8},  {3, 10, 21}, {4, 1, 11},
      {4, 10, 13}, {5, 1, 9}, {5, 10, 13}, {6, 1, 9},  {6, 10, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseFormation(inCave(c.floor), c.roll), c.formation)
        << "floor " << c.floor << ", roll " << c.roll;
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
