#include "game/cave_view.h"

namespace tv {

namespace cave {

namespace {

constexpr std::string_view kHero = "♀";
constexpr std::string_view kBlank = "　";
// 25 glyphs of three bytes each and four line breaks.
constexpr size_t kViewBytes = 25 * 3 + 4 * 2;

}  // namespace

std::string viewText(const CaveGrid& grid, int heroCol, int heroRow) {
  std::string text;
  text.reserve(kViewBytes);
  for (int row = heroRow - 2; row <= heroRow + 2; ++row) {
    for (int column = heroCol - 2; column <= heroCol + 2; ++column) {
      if (column == heroCol && row == heroRow) {
        text += kHero;
      } else if (CaveGrid::contains(row, column)) {
        text += cellGlyph(grid.at(row, column));
      } else {
        text += kBlank;
      }
    }
    if (row != heroRow + 2) text += "\r\n";
  }
  return text;
}

}  // namespace cave

}  // namespace tv
