// The spirit cave as the hero walks it: one step per cursor key, walls, doors, stairs, random
// encounters and the storyline's cells. A walk is a value; a key press is a function of it, the
// record and the dice that leaves the message lines and the panel as the screen shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/cave_map.h"
#include "game/random.h"
#include "state/game_state.h"

namespace tv {

struct Cave {
  // The direction of the last cursor key, kept to take back a move into a wall.
  enum class Direction { None, West, North, East, South };

  cave::CaveGrid grid = cave::CaveGrid::level();
  // The hero's cell; the view is centred on it.
  int16_t heroCol = 0;
  int16_t heroRow = 0;
  // The cell a key press tries; the hero's cell between presses, except right after a sealed
  // door opened, when it is the cell in front of the door.
  int16_t nextCol = 0;
  int16_t nextRow = 0;
  int16_t floor = 0;
  Direction lastDirection = Direction::None;

  // What the panel says: the X and Y figures follow the tentative cell, but only at the moments
  // the rules say, so they are kept as shown.
  int shownX = 0;
  int shownY = 0;
  std::array<std::string, 4> messages;
  // What the last key press tells a player who cannot see the view: "壁" where a wall stopped
  // the hero, else what came into view as he stepped (cave::newSights); empty for nothing.
  std::string heard;
  // The panel's pictures and the view stop reacting while an encounter or a message waits.
  bool panelOpen = true;
  bool encounterShown = false;   // 決定ボタン: to the battle
  bool bossShown = false;        // ボス戦闘へ: to a trial's battle
  bool endMessageShown = false;  // メッセージ終了
};

// What a cell leaves for the screen to do besides showing the cave.
struct CaveStep {
  enum class Question { None, ClimbUp, ClimbDown } question = Question::None;
};

// The cave with every door shut and the hero on the cell the record names (the record's
// location becomes the cave).
Cave enterCave(GameState& hero);

// A key press comes in two halves. First the key moves the tentative cell, once the message
// lines are blanked and the floor's bounds guarded; false means it was no cursor key, and the
// screen says how to move before the second half. Then the coordinates follow the tentative
// cell and the cell acts. A staircase asks its question afterwards; the up staircase wants the
// record saved before the hero steps onto it.
bool takeKey(Cave& cave, GameState& hero, int keyCode);
CaveStep actOnCell(Cave& cave, GameState& hero, Random& dice);
// The hero steps onto the up staircase, once the record is saved.
void stepOntoUpStairs(Cave& cave);
// The answer to a staircase's question.
void climbStairs(Cave& cave, bool climb);
void descendStairs(Cave& cave, bool descend);
// Out by the up staircase of floor 1: the next visit starts on that staircase.
bool climbedOut(const Cave& cave);
void leaveForVillage(Cave& cave, GameState& hero);

// The battle, the status screen and the next visit put the hero back on the tentative cell.
void recordPosition(const Cave& cave, GameState& hero);
// The buttons under the messages.
void startTrialBattle(Cave& cave);
void closeMessage(Cave& cave);

std::string caveView(const Cave& cave);
// The view in words (cave::viewWords).
std::string caveWords(const Cave& cave);

}  // namespace tv
