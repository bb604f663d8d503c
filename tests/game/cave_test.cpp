// A key press in the cave on the model alone: where the hero and the tentative cell end up,
// what the panel's figures say and which dice are drawn. The screen's side is covered by the
// cave scenario files and the cave screen's tests.
#include "game/cave.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/cursor_keys.h"
#include "recording_dice.h"

namespace tv {
namespace {

using Dice = testing::RecordingDice;

// A hero on floor 1 (a test may move him to another floor) at the cell x, y of the panel.
GameState heroOnFloorOneAt(int x, int y) {
  GameState hero;
  hero.heroName = "アレン";
  hero.set(slot::floor, 1);
  hero.set(slot::posX, x);
  hero.set(slot::posY, y);
  return hero;
}

// A whole key press, both halves.
CaveStep walk(Cave& cave, GameState& hero, int keyCode, Random& dice) {
  takeKey(cave, hero, keyCode);
  return actOnCell(cave, hero, dice);
}

// The first open cell of floor 1 whose neighbour in the given direction has this code.
std::pair<int, int> openCellBeside(cave::CellCode neighbour, int dCol, int dRow) {
  const auto& grid = cave::CaveGrid::level();
  for (int row = cave::firstWalkableRow(1); row < cave::firstWalkableRow(2); ++row) {
    for (int col = 2; col < cave::kColumns; ++col) {
      if (grid.at(row, col) == cave::Open && grid.at(row + dRow, col + dCol) == neighbour) {
        return {col, row};
      }
    }
  }
  ADD_FAILURE() << "no such cell";
  return {2, 3};
}

TEST(CaveModel, EnteringTakesTheRecordsCellAndMarksTheCave) {
  GameState hero = heroOnFloorOneAt(5, 6);
  const Cave cave = enterCave(hero);
  EXPECT_EQ(hero[slot::location], 2);
  EXPECT_EQ(cave.heroCol, 7);
  EXPECT_EQ(cave.heroRow, 8);
  EXPECT_EQ(cave.shownX, 5);
  EXPECT_EQ(cave.shownY, 6);
}

TEST(CaveModel, AStepOntoOpenFloorRollsForAnEncounter) {
  const auto [col, row] = openCellBeside(cave::Open, 1, 0);
  GameState hero = heroOnFloorOneAt(col - 2, row - 2);
  Cave cave = enterCave(hero);
  Dice quiet{2};
  walk(cave, hero, kKeyRight, quiet);
  EXPECT_EQ(quiet.draws, std::vector<int>{50});
  EXPECT_EQ(cave.heroCol, col + 1);
  EXPECT_EQ(cave.shownX, col + 1 - 2);
  EXPECT_TRUE(cave.panelOpen);

  Dice monster{1};
  walk(cave, hero, kKeyLeft, monster);
  EXPECT_EQ(cave.messages[0], "モンスターと遭遇した！");
  EXPECT_FALSE(cave.panelOpen);
  EXPECT_TRUE(cave.encounterShown);
}

TEST(CaveModel, AWallStopsTheHeroButCostsTheStep) {
  const auto [col, row] = openCellBeside(cave::Wall, -1, 0);
  GameState hero = heroOnFloorOneAt(col - 2, row - 2);
  Cave cave = enterCave(hero);
  Dice dice{2};
  walk(cave, hero, kKeyLeft, dice);
  EXPECT_EQ(dice.draws, std::vector<int>{50});
  EXPECT_EQ(cave.heroCol, col);
  EXPECT_EQ(cave.nextCol, col);
  EXPECT_EQ(cave.shownX, col - 2);
}

TEST(CaveModel, AnotherKeyLeavesTheHeroWhereHeIsAndTheCellActsAgain) {
  const auto [col, row] = openCellBeside(cave::Open, 1, 0);
  GameState hero = heroOnFloorOneAt(col - 2, row - 2);
  Cave cave = enterCave(hero);
  Dice dice{2};
  EXPECT_FALSE(takeKey(cave, hero, 65));
  EXPECT_TRUE(dice.draws.empty()) << "nothing is drawn before the screen has said how to move";
  actOnCell(cave, hero, dice);
  EXPECT_EQ(dice.draws, std::vector<int>{50});
  EXPECT_EQ(cave.heroCol, col);
  EXPECT_EQ(cave.heroRow, row);
}

TEST(CaveModel, OffTheGridTheHeroIsBackAtTheEntranceWithoutADraw) {
  GameState hero;
  hero.set(slot::floor, 0);
  hero.set(slot::posX, -1);
  hero.set(slot::posY, -1);
  Cave cave = enterCave(hero);
  Dice dice{};
  walk(cave, hero, kKeyUp, dice);
  EXPECT_TRUE(dice.draws.empty());
  EXPECT_EQ(cave.heroCol, 2);
  EXPECT_EQ(cave.heroRow, 2);
}

TEST(CaveModel, StairsAskAndMoveTwentyFourRows) {
  // Walk onto a staircase down from the open cell beside it.
  const struct {
    int dCol, dRow, key;
  } sides[] = {{1, 0, kKeyRight}, {-1, 0, kKeyLeft}, {0, 1, kKeyDown}, {0, -1, kKeyUp}};
  const auto& grid = cave::CaveGrid::level();
  int col = 0, row = 0, key = 0;
  for (int r = 2; r < cave::kRows && !key; ++r) {
    for (int c = 2; c < cave::kColumns && !key; ++c) {
      for (const auto& side : sides) {
        if (grid.at(r, c) == cave::Open &&
            grid.at(r + side.dRow, c + side.dCol) == cave::StairsDown) {
          col = c, row = r, key = side.key;
          row += side.dRow;
          col += side.dCol;
          break;
        }
      }
    }
  }
  ASSERT_NE(key, 0) << "the cave has a staircase down beside an open cell";
  const int floorNumber = (row - 2) / cave::kFloorHeight + 1;
  const int fromCol = key == kKeyRight ? col - 1 : key == kKeyLeft ? col + 1 : col;
  const int fromRow = key == kKeyDown ? row - 1 : key == kKeyUp ? row + 1 : row;
  GameState hero = heroOnFloorOneAt(fromCol - 2, fromRow - 2);
  hero.set(slot::floor, floorNumber);
  Cave cave = enterCave(hero);
  Dice dice{};
  EXPECT_EQ(walk(cave, hero, key, dice).question, CaveStep::Question::ClimbDown);
  EXPECT_TRUE(dice.draws.empty());
  EXPECT_EQ(cave.heroCol, col);
  EXPECT_EQ(cave.heroRow, row);
  descendStairs(cave, false);
  EXPECT_EQ(cave.floor, floorNumber);
  descendStairs(cave, true);
  EXPECT_EQ(cave.floor, floorNumber + 1);
  EXPECT_EQ(cave.heroRow, row + cave::kFloorHeight);
  climbStairs(cave, true);
  EXPECT_EQ(cave.floor, floorNumber);
  EXPECT_EQ(cave.heroRow, row);
  // Up and up again until the hero climbs out of floor 1.
  for (int climbs = 0; climbs < floorNumber; ++climbs) {
    EXPECT_FALSE(climbedOut(cave));
    climbStairs(cave, true);
  }
  EXPECT_TRUE(climbedOut(cave));
  leaveForVillage(cave, hero);
  EXPECT_EQ(hero[slot::floor], 1);
  EXPECT_EQ(hero[slot::posX], 0);
  EXPECT_EQ(hero[slot::posY], 0);
}

}  // namespace
}  // namespace tv
