// The spirit cave's six floors: one grid of cell codes, the floors stacked 24 rows apart.
//
// Rows and columns are counted from 1. Every floor is framed by a ring of wall with the walkable
// 21 × 21 cells inside (its columns 2..22, its rows 2..22); its 24th row and column 24 are open
// cells outside the ring, the blank margin the view shows beyond the wall.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tv::cave {

inline constexpr int kRows = 144;
inline constexpr int kColumns = 24;
inline constexpr int kFloors = 6;
inline constexpr int kFloorHeight = 24;

enum CellCode : uint8_t {
  Open = 0,
  Wall = 1,
  Door = 2,         // opens when walked into
  SealedDoor = 3,   // opens only for the quest: one on floor 1, one on floor 6
  TrialSpot = 4,    // the elemental trial of its floor
  TabletAltar = 5,  // one of the four altars of floor 6, told apart by position
  LightAltar = 6,   // the shining altar that holds the spirit key
  StairsUp = 7,     // on floor 1 the way out to the village
  StairsDown = 8,
  ApparitionSpot = 9,  // hidden: looks like open floor
};

// The glyph the view draws for a cell; every one is a full-width character.
std::string_view cellGlyph(CellCode code);

inline constexpr bool isFloor(int floor) {
  return floor >= 1 && floor <= kFloors;
}
// The top row inside the wall ring of a floor: 2, 26, 50, 74, 98, 122.
inline constexpr int firstWalkableRow(int floor) {
  return kFloorHeight * (floor - 1) + 2;
}

class CaveGrid {
 public:
  // The cave as the level data lays it out, every door shut.
  static const CaveGrid& level();

  static constexpr bool contains(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  // The code of a cell inside the grid.
  CellCode at(int row, int column) const { return cells_[row - 1][column - 1]; }
  // An opened door becomes open floor until the grid is built again.
  void open(int row, int column) { cells_[row - 1][column - 1] = Open; }

  constexpr explicit CaveGrid(const std::array<std::string_view, kRows>& rows) {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) cells_[r][c] = static_cast<CellCode>(rows[r][c] - '0');
    }
  }

 private:
  std::array<std::array<CellCode, kColumns>, kRows> cells_{};
};

}  // namespace tv::cave
