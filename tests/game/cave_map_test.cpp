// The level data against the cave's plan: its landmarks, its doors, its stairs and the frame
// every floor shares.
#include "game/cave_map.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tv::cave {
namespace {

using Cell = std::tuple<int, int>;  // column, row

const CaveGrid& grid() {
  return CaveGrid::level();
}

int floorOf(int row) {
  return (row - 1) / kFloorHeight + 1;
}

TEST(CaveMap, LandmarksAreExactlyThePlannedOnes) {
  const std::map<Cell, CellCode> planned = {
      {{2, 2}, StairsUp},       {{22, 2}, StairsDown},    {{5, 6}, SealedDoor},
      {{7, 6}, ApparitionSpot}, {{22, 26}, StairsUp},     {{7, 30}, StairsDown},
      {{19, 40}, TrialSpot},    {{7, 54}, StairsUp},      {{8, 63}, StairsDown},
      {{2, 70}, TrialSpot},     {{17, 78}, TrialSpot},    {{8, 87}, StairsUp},
      {{8, 93}, StairsDown},    {{22, 98}, TrialSpot},    {{19, 116}, StairsDown},
      {{8, 117}, StairsUp},     {{13, 122}, LightAltar},  {{13, 125}, SealedDoor},
      {{10, 128}, TabletAltar}, {{16, 128}, TabletAltar}, {{10, 132}, TabletAltar},
      {{16, 132}, TabletAltar}, {{19, 140}, StairsUp},
  };
  std::map<Cell, CellCode> found;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellCode code = grid().at(row, column);
      ASSERT_LE(code, ApparitionSpot) << "column " << column << ", row " << row;
      if (code != Open && code != Wall && code != Door) found[{column, row}] = code;
    }
  }
  EXPECT_EQ(found, planned);
}

TEST(CaveMap, DoorsPerFloor) {
  std::map<int, int> doors;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (grid().at(row, column) == Door) ++doors[floorOf(row)];
    }
  }
  EXPECT_EQ(doors, (std::map<int, int>{{1, 30}, {2, 36}, {3, 38}, {4, 16}, {5, 1}}));
}

// The down staircase of a floor and the up staircase of the floor below are one place, 24 rows
// apart; floor 6 has no way further down and floor 1's up staircase leads out.
TEST(CaveMap, StaircasesLineUpAcrossFloors) {
  std::map<int, Cell> up, down;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (grid().at(row, column) == StairsUp) up[floorOf(row)] = {column, row};
      if (grid().at(row, column) == StairsDown) down[floorOf(row)] = {column, row};
    }
  }
  ASSERT_EQ(up.size(), 6u);
  ASSERT_EQ(down.size(), 5u);
  EXPECT_EQ(up[1], Cell(2, 2));
  for (int floor = 1; floor <= 5; ++floor) {
    const auto [column, row] = down[floor];
    EXPECT_EQ(up[floor + 1], Cell(column, row + kFloorHeight)) << "below floor " << floor;
  }
}

// Every floor is ringed by wall with open margin beyond: its first and 23rd rows and columns 1
// and 23 are wall, its 24th row and column 24 are open floor.
TEST(CaveMap, EveryFloorHasTheSameFrame) {
  for (int floor = 1; floor <= kFloors; ++floor) {
    const int top = kFloorHeight * (floor - 1) + 1;
    EXPECT_EQ(firstWalkableRow(floor), top + 1);
    for (int column = 1; column <= kColumns; ++column) {
      const CellCode ring = column == kColumns ? Open : Wall;
      EXPECT_EQ(grid().at(top, column), ring) << "floor " << floor << ", column " << column;
      EXPECT_EQ(grid().at(top + 22, column), ring) << "floor " << floor << ", column " << column;
      EXPECT_EQ(grid().at(top + 23, column), Open) << "floor " << floor << ", column " << column;
    }
    for (int row = top + 1; row <= top + 21; ++row) {
      EXPECT_EQ(grid().at(row, 1), Wall) << "row " << row;
      EXPECT_EQ(grid().at(row, 23), Wall) << "row " << row;
      EXPECT_EQ(grid().at(row, 24), Open) << "row " << row;
    }
  }
}

TEST(CaveMap, GlyphsOfTheCellCodes) {
  const char* glyphs[] = {"　", "■", "□", "□", "☆", "ж", "†", "▲", "▼", "　"};
  for (int code = Open; code <= ApparitionSpot; ++code) {
    EXPECT_EQ(cellGlyph(static_cast<CellCode>(code)), glyphs[code]) << "code " << code;
  }
}

// Opening a door changes this copy only: the level keeps its doors shut for the next visit.
TEST(CaveMap, AnOpenedDoorStaysInItsOwnCopy) {
  CaveGrid visit = CaveGrid::level();
  ASSERT_EQ(visit.at(9, 7), Door);
  visit.open(9, 7);
  EXPECT_EQ(visit.at(9, 7), Open);
  EXPECT_EQ(grid().at(9, 7), Door);
}

}  // namespace
}  // namespace tv::cave
