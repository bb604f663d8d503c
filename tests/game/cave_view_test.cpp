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

struct WordsCase {
  const char* what;
  int column;
  int row;
  int floor;
  std::string words;
};

TEST(CaveView, SaysInWordsWhatTheViewShows) {
  const WordsCase cases[] = {
      // Walls all round but the way south, open as far as the view reaches.
      {"entrance of floor 1", 2, 2, 1,
       "地下1階　X0　Y0　北：壁　東：壁　南：2マス先まで通路　西：壁"},
      // A door in a corner of the view is named by its offset.
      {"east wall of floor 1", 22, 10, 1,
       "地下1階　X20　Y8　北：2マス先に壁　東：壁　南：扉　西：2マス先まで通路　ほかに　北2西2に"
       "扉"},
      // The sealed door is a door and the apparition spot open floor, as the view draws them.
      {"in the closed room of floor 1", 6, 6, 1,
       "地下1階　X4　Y4　北：壁　東：2マス先に壁　南：壁　西：扉"},
      // The altars stand behind the walls north and south.
      {"between two altars", 10, 130, 6,
       "地下6階　X8　Y8　北：壁　東：2マス先まで通路　南：壁　西：2マス先まで通路　ほかに　北2に祭"
       "壇　南2に祭壇"},
      // The down staircase beyond the wall to the north, read row by row from the top.
      {"below the down staircase", 22, 4, 1,
       "地下1階　X20　Y2　北：壁　東：壁　南：扉　西：2マス先まで通路　ほかに　北2西1に扉　"
       "北2に下り階段　北1西2に扉"},
  };
  for (const WordsCase& c : cases) {
    EXPECT_EQ(viewWords(CaveGrid::level(), c.column, c.row, c.floor), c.words) << c.what;
  }
}

TEST(CaveView, TellsWhatAStepBringsIntoView) {
  const CaveGrid& grid = CaveGrid::level();
  // North from the door below the staircase: a door, then the staircase and the door beside it.
  EXPECT_EQ(newSights(grid, 22, 6, 22, 5), "北2西2に扉");
  EXPECT_EQ(newSights(grid, 22, 5, 22, 4), "北2西1に扉　北2に下り階段");
  // What was in view already is not news again; nor is a wall.
  EXPECT_EQ(newSights(grid, 22, 4, 22, 5), "");
  EXPECT_EQ(newSights(grid, 2, 2, 2, 3), "");
}

}  // namespace
}  // namespace tv::cave
