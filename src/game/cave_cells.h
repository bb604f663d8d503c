// What the cave's key press and the storyline's cells (cave_quest_cells.cpp) share inside the
// rules: the cells' events, and the small steps they are made of.
#pragma once

#include <string>

#include "game/cave.h"

namespace tv {

// The storyline's cells; none rolls for an encounter.
void enterSealedDoor(Cave& cave, const GameState& hero);
void enterTrialSpot(Cave& cave, GameState& hero);
void enterTabletAltar(Cave& cave, GameState& hero);
void enterLightAltar(Cave& cave, GameState& hero);
void enterApparitionSpot(Cave& cave, GameState& hero);

// The hero moves onto the tentative cell.
void stepOntoNextCell(Cave& cave);
// Takes the tentative cell back one cell against the last cursor key; the hero has not moved.
void undoMove(Cave& cave);
// Message line 1..4 under the view.
void sayInCave(Cave& cave, int line, std::string text);

}  // namespace tv
