// The 5 × 5 view around the hero.
#include "game/cave_view.h"

#include <gtest/gtest.h>

namespace tv::cave {
namespace {

std::string lines(const char* a, const char* b, const char* c, const char* d, const char* e) {
  return std::string(a) + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n" + e;
}

struct ViewCase {
  const char* what;
  int column;
  int row;
  std::string text;
};

TEST(CaveView, ShowsTheCellsAroundTheHero) {
  const ViewCase cases[] = {
      // The staircase under the hero is hidden by him; the margin above floor 1 is blank.
      {"entrance of floor 1", 2, 2,
       lines("　　　　　", "　■■■■", "　■♀■　", "　■　　　", "　■　■■")},
      // Column 23 is the wall, column 24 the blank margin beyond it.
      {"east wall of floor 1", 22, 10,
       lines("□■■■　", "　　　■　", "　　♀■　", "■■□■　", "　　　■　")},
      // Floor 1's margin row 24 is blank, floor 2's top wall is row 25.
      {"first row of floor 2", 12, 26,
       lines("　　　　　", "■■■■■", "　　♀　　", "　■　　　", "　　　　　")},
      // The last margin row of the grid and the rows beyond it are blank.
      {"below the last floor", 2, 144,
       lines("　■　　　", "　■■■■", "　　♀　　", "　　　　　", "　　　　　")},
      {"off the grid", 40, -5,
       lines("　　　　　", "　　　　　", "　　♀　　", "　　　　　", "　　　　　")},
      // The apparition spot east of the hero looks like open floor; the sealed door is a door.
      {"in the closed room of floor 1", 6, 6,
       lines("■■　　■", "　■■■■", "　□♀　■", "　■■■■", "　　　　　")},
      // The red altar above, the blue one below, each in its niche.
      {"between two altars", 10, 130,
       lines("　■ж　　", "　■■■　", "　　♀　　", "　■■■　", "　■ж　　")},
  };
  for (const ViewCase& c : cases) {
    EXPECT_EQ(viewText(CaveGrid::level(), c.column, c.row), c.text) << c.what;
  }
}

TEST(CaveView, AnOpenedDoorLooksLikeOpenFloor) {
  CaveGrid grid = CaveGrid::level();
  grid.open(9, 7);
  EXPECT_EQ(viewText(grid, 7, 10), lines("　　　　　", "■■　■■", "　　♀　　", "□■□■□", "　■　■　"));
}

}  // namespace
}  // namespace tv::cave
