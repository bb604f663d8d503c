// The cave as the hero sees it: a 5 × 5 square of glyphs around him.
#pragma once

#include <string>

#include "game/cave_map.h"

namespace tv::cave {

// Five lines of five glyphs, rows heroRow − 2 .. heroRow + 2 and columns heroCol − 2 ..
// heroCol + 2, joined by CR LF with none after the last. Cells off the grid are blank and the
// centre is the hero "♀".
std::string viewText(const CaveGrid& grid, int heroCol, int heroRow);

}  // namespace tv::cave
