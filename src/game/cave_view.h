// The cave as the hero sees it: a 5 × 5 square of glyphs around him.
#pragma once

#include <string>

#include "game/cave_map.h"

namespace tv::cave {

// Five lines of five glyphs, rows heroRow − 2 .. heroRow + 2 and columns heroCol − 2 ..
// heroCol + 2, joined by CR LF with none after the last. Cells off the grid are blank and the
// centre is the hero "♀".
std::string viewText(const CaveGrid& grid, int heroCol, int heroRow);

// The view in words, for a player who cannot see it: the floor and the hero's X and Y; then, to
// the north, east, south and west, the nearest cell on that line that is not open floor ("壁",
// "2マス先に扉"), or "2マス先まで通路" where the view shows none; then every other door,
// staircase, altar and trial spot in view, by how far north or south and east or west of the
// hero it lies ("ほかに　北1東2に扉"). Cells look as the view draws them: a sealed door is a
// door, the apparition spot open floor.
std::string viewWords(const CaveGrid& grid, int heroCol, int heroRow, int floor);

// The doors, staircases, altars and trial spots that came into view as the hero went from one
// cell to another, each by where it lies from him now ("北2に下り階段"), joined by blanks;
// empty where none did.
std::string newSights(const CaveGrid& grid, int fromCol, int fromRow, int heroCol, int heroRow);

}  // namespace tv::cave
