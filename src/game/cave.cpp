#include "game/cave.h"

#include "game/cave_cells.h"
#include "game/cave_view.h"
#include "game/cursor_keys.h"
#include "game/location.h"

namespace tv {

namespace {

// One time in 50 on every step, one time in 3 behind a door just opened.
constexpr int kEncounterOdds = 50;
constexpr int kDoorEncounterOdds = 3;

int16_t moved(int16_t coordinate, int by) {
  return clampToSlot(coordinate + by);
}

// The coordinates follow the tentative cell; on every floor they run 0..20 inside the walls.
void showColumn(Cave& cave) {
  cave.shownX = cave.nextCol - 2;
}

void showRow(Cave& cave) {
  if (cave::isFloor(cave.floor)) cave.shownY = cave.nextRow - cave::firstWalkableRow(cave.floor);
}

void meetMonster(Cave& cave, int line) {
  sayInCave(cave, line, "モンスターと遭遇した！");
  cave.panelOpen = false;
  cave.encounterShown = true;
}

void rollEncounter(Cave& cave, Random& dice) {
  if (dice.roll(kEncounterOdds) == 1) meetMonster(cave, 1);
}

// Line 1 already says the door opened, so the encounter goes on line 2.
void rollDoorEncounter(Cave& cave, Random& dice) {
  if (dice.roll(kDoorEncounterOdds) == 1) meetMonster(cave, 2);
}

// A record whose position lies above or left of the floor it names is brought back onto that
// floor's first row or column before the key applies.
void guardFloorBounds(Cave& cave, GameState& hero) {
  if (!cave::isFloor(cave.floor)) return;
  if (cave.nextCol < 2) {
    cave.nextCol = 2;
    hero.set(slot::posX, 0);
  }
  const int top = cave::firstWalkableRow(cave.floor);
  if (cave.nextRow < top) {
    cave.nextRow = static_cast<int16_t>(top);
    hero.set(slot::posY, top - 2);
  }
}

bool moveTentativeCell(Cave& cave, int keyCode) {
  switch (keyCode) {
    case kKeyLeft:
      cave.lastDirection = Cave::Direction::West;
      cave.nextCol = moved(cave.nextCol, -1);
      return true;
    case kKeyUp:
      cave.lastDirection = Cave::Direction::North;
      cave.nextRow = moved(cave.nextRow, -1);
      return true;
    case kKeyRight:
      cave.lastDirection = Cave::Direction::East;
      cave.nextCol = moved(cave.nextCol, 1);
      return true;
    case kKeyDown:
      cave.lastDirection = Cave::Direction::South;
      cave.nextRow = moved(cave.nextRow, 1);
      return true;
    default:
      return false;
  }
}

}  // namespace

void sayInCave(Cave& cave, int line, std::string text) {
  cave.messages.at(static_cast<size_t>(line - 1)) = std::move(text);
}

void stepOntoNextCell(Cave& cave) {
  cave.heroCol = cave.nextCol;
  cave.heroRow = cave.nextRow;
}

void undoMove(Cave& cave) {
  switch (cave.lastDirection) {
    case Cave::Direction::West:
      cave.nextCol = moved(cave.nextCol, 1);
      showColumn(cave);
      break;
    case Cave::Direction::North:
      cave.nextRow = moved(cave.nextRow, 1);
      showRow(cave);
      break;
    case Cave::Direction::East:
      cave.nextCol = moved(cave.nextCol, -1);
      showColumn(cave);
      break;
    case Cave::Direction::South:
      cave.nextRow = moved(cave.nextRow, -1);
      showRow(cave);
      break;
    case Cave::Direction::None:
      break;
  }
}

Cave enterCave(GameState& hero) {
  Cave cave;
  hero.set(slot::location, locationCode(Location::Cave));
  cave.heroCol = clampToSlot(hero[slot::posX] + 2);
  cave.heroRow = clampToSlot(hero[slot::posY] + 2);
  cave.nextCol = cave.heroCol;
  cave.nextRow = cave.heroRow;
  cave.floor = static_cast<int16_t>(hero[slot::floor]);
  cave.shownX = hero[slot::posX];
  if (cave::isFloor(cave.floor)) {
    cave.shownY = hero[slot::posY] - cave::kFloorHeight * (cave.floor - 1);
  }
  return cave;
}

bool takeKey(Cave& cave, GameState& hero, int keyCode) {
  cave.nextCol = cave.heroCol;
  cave.nextRow = cave.heroRow;
  cave.messages = {};
  cave.heard.clear();
  guardFloorBounds(cave, hero);
  // Any other key leaves the hero where he is, and the cell he stands on acts once more.
  return moveTentativeCell(cave, keyCode);
}

CaveStep actOnCell(Cave& cave, GameState& hero, Random& dice) {
  CaveStep step;
  const int fromCol = cave.heroCol;
  const int fromRow = cave.heroRow;
  showColumn(cave);
  showRow(cave);
  if (!cave::CaveGrid::contains(cave.nextRow, cave.nextCol)) {
    // Off the grid altogether: back to the entrance, without a cell event or an encounter.
    cave.heroCol = cave.heroRow = cave.nextCol = cave.nextRow = 2;
    return step;
  }
  switch (cave.grid.at(cave.nextRow, cave.nextCol)) {
    case cave::Open:
      stepOntoNextCell(cave);
      rollEncounter(cave, dice);
      break;
    case cave::Wall:
      // Bumping into a wall costs a step all the same.
      undoMove(cave);
      cave.heard = "壁";
      rollEncounter(cave, dice);
      break;
    case cave::Door:
      cave.grid.open(cave.nextRow, cave.nextCol);
      stepOntoNextCell(cave);
      sayInCave(cave, 1, "扉を開けました。");
      rollDoorEncounter(cave, dice);
      break;
    case cave::SealedDoor:
      enterSealedDoor(cave, hero);
      break;
    case cave::TrialSpot:
      enterTrialSpot(cave, hero);
      break;
    case cave::TabletAltar:
      enterTabletAltar(cave, hero);
      break;
    case cave::LightAltar:
      enterLightAltar(cave, hero);
      break;
    case cave::StairsUp:
      step.question = CaveStep::Question::ClimbUp;
      break;
    case cave::StairsDown:
      stepOntoNextCell(cave);
      step.question = CaveStep::Question::ClimbDown;
      break;
    case cave::ApparitionSpot:
      enterApparitionSpot(cave, hero);
      break;
  }
  if (cave.heard.empty()) {
    cave.heard = cave::newSights(cave.grid, fromCol, fromRow, cave.heroCol, cave.heroRow);
  }
  return step;
}

// The staircases of neighbouring floors share their column, 24 rows apart, so the Y figure
// already shows the cell below (or above).
void climbStairs(Cave& cave, bool climb) {
  if (!climb) return;
  cave.nextRow = moved(cave.nextRow, -cave::kFloorHeight);
  cave.floor = moved(cave.floor, -1);
  stepOntoNextCell(cave);
}

void descendStairs(Cave& cave, bool descend) {
  if (!descend) return;
  cave.nextRow = moved(cave.nextRow, cave::kFloorHeight);
  cave.floor = moved(cave.floor, 1);
  stepOntoNextCell(cave);
}

void stepOntoUpStairs(Cave& cave) {
  stepOntoNextCell(cave);
}

bool climbedOut(const Cave& cave) {
  return cave.floor == 0;
}

void leaveForVillage(Cave& cave, GameState& hero) {
  cave.floor = 1;
  hero.set(slot::floor, 1);
  hero.set(slot::posX, 0);
  hero.set(slot::posY, 0);
}

void recordPosition(const Cave& cave, GameState& hero) {
  hero.set(slot::location, locationCode(Location::Cave));
  hero.set(slot::floor, cave.floor);
  hero.set(slot::posX, cave.nextCol - 2);
  hero.set(slot::posY, cave.nextRow - 2);
}

void startTrialBattle(Cave& cave) {
  cave.messages = {};
  cave.bossShown = false;
}

void closeMessage(Cave& cave) {
  cave.messages = {};
  cave.panelOpen = true;
  cave.endMessageShown = false;
}

std::string caveWords(const Cave& cave) {
  return cave::viewWords(cave.grid, cave.heroCol, cave.heroRow, cave.floor);
}

std::string caveView(const Cave& cave) {
  return cave::viewText(cave.grid, cave.heroCol, cave.heroRow);
}

}  // namespace tv
