// The storyline's cells: the elemental trials of floors 2 to 5, the four altars and the shining
// altar of floor 6, the two sealed doors and the spot where the final apparition waits.
// None of them rolls for a random encounter.
#include <string>

#include "game/cave_cells.h"
#include "game/quest_stages.h"

namespace tv {

namespace {

// The sealed door near the entrance opens with the spirit key; the one on the altar floor opens
// once all four tablets are set.
constexpr int kEntranceFloor = 1;
constexpr int kAltarFloor = 6;

struct Trial {
  int floor;
  Slot tablet;  // reads 0 until the trial is won
  int bossId;
  const char* message;
};

// Tested in this order; at most one matches the floor the hero is on.
constexpr Trial kTrials[] = {
    {2, slot::waterTablet, stage::kWaterTrial, "水の試練開始！"},
    {3, slot::fireTablet, stage::kFireTrial, "火の試練開始！"},
    {4, slot::windTablet, stage::kWindTrial, "風の試練開始！"},
    {5, slot::earthTablet, stage::kEarthTrial, "土の試練開始！"},
};

struct Altar {
  int column;
  int row;
  Slot tablet;
  int won;  // the tablet is carried and fits this altar's hollow
  int set;  // the tablet sits in the hollow and the altar glows
  const char* description;
  const char* tabletName;
};

// Red, blue, green, yellow: the altars differ only by where they stand.
constexpr Altar kAltars[] = {
    {10, 128, slot::fireTablet, stage::kFireTabletWon, stage::kFireTabletSet,
     "赤いくぼみのある祭壇がある。", "精霊の石版（火の紋）"},
    {10, 132, slot::waterTablet, stage::kWaterTabletWon, stage::kWaterTabletSet,
     "青いくぼみのある祭壇がある。", "精霊の石版（水の紋）"},
    {16, 128, slot::windTablet, stage::kWindTabletWon, stage::kWindTabletSet,
     "緑のくぼみのある祭壇がある。", "精霊の石版（風の紋）"},
    {16, 132, slot::earthTablet, stage::kEarthTabletWon, stage::kEarthTabletSet,
     "黄色いくぼみのある祭壇がある。", "精霊の石版（土の紋）"},
};

const Altar* altarAt(int column, int row) {
  for (const Altar& altar : kAltars) {
    if (altar.column == column && altar.row == row) return &altar;
  }
  return nullptr;
}

// The water slot goes on to carry the spirit key, and the blue altar keeps glowing then.
bool glows(const Altar& altar, int stageValue) {
  return stageValue == altar.set ||
         (altar.tablet == slot::waterTablet && stageValue == stage::kSpiritKeyTaken);
}

bool allTabletsSet(const GameState& record) {
  for (const Altar& altar : kAltars) {
    if (record[altar.tablet] != altar.set) return false;
  }
  return true;
}

bool holdsSpiritKey(const GameState& record) {
  return record[slot::waterTablet] == stage::kSpiritKeyTaken ||
         record[slot::waterTablet] == stage::kFinalTrialWon;
}

}  // namespace

// The hero ends up in the doorway of a door that opens, while the tentative cell goes back to
// where he came from; the next key press starts from the doorway.
void enterSealedDoor(Cave& cave, const GameState& hero) {
  auto open = [&cave](const char* message) {
    sayInCave(cave, 1, message);
    cave.grid.open(cave.nextRow, cave.nextCol);
    stepOntoNextCell(cave);
  };
  if (cave.floor == kAltarFloor) {
    if (hero[slot::waterTablet] == stage::kSpiritKeyTaken || allTabletsSet(hero)) {
      open("扉が開きました！");
    } else {
      sayInCave(cave, 1, "不思議な力で、扉が開かない。");
    }
  } else if (cave.floor == kEntranceFloor) {
    if (holdsSpiritKey(hero)) {
      open("精霊の鍵を使い、扉が開けた！");
    } else {
      sayInCave(cave, 1, "鍵がかかっていて、開きません。");
    }
  }
  undoMove(cave);
}

// A trial not yet won starts again on every step onto its spot; the battle waits for
// ボス戦闘へ.
void enterTrialSpot(Cave& cave, GameState& hero) {
  stepOntoNextCell(cave);
  for (const Trial& trial : kTrials) {
    if (cave.floor == trial.floor && hero[trial.tablet] == 0) {
      cave.panelOpen = false;
      sayInCave(cave, 1, trial.message);
      hero.set(slot::bossId, trial.bossId);
      cave.bossShown = true;
      return;
    }
  }
}

// A glowing altar says so; a carried tablet that fits is set into the hollow. The glow is
// tested first, so one visit shows one or the other.
void enterTabletAltar(Cave& cave, GameState& hero) {
  stepOntoNextCell(cave);
  const Altar* altar = altarAt(cave.heroCol, cave.heroRow);
  if (!altar) return;
  sayInCave(cave, 1, altar->description);
  if (glows(*altar, hero[altar->tablet])) sayInCave(cave, 2, "祭壇はぼんやり輝いている。");
  if (hero[altar->tablet] == altar->won) {
    hero.set(altar->tablet, altar->set);
    sayInCave(cave, 2, std::string(altar->tabletName) + "をくぼみにはめ込んだ。");
    sayInCave(cave, 3, "祭壇がぼんやり輝きだした。");
    sayInCave(cave, 4, std::string("アイテム＜") + altar->tabletName + "＞を失った。");
  }
}

void enterLightAltar(Cave& cave, GameState& hero) {
  stepOntoNextCell(cave);
  if (hero[slot::waterTablet] == stage::kSpiritKeyTaken) {
    sayInCave(cave, 1, "もう、何もありません。");
  } else {
    sayInCave(cave, 1, "光輝く祭壇がある");
    sayInCave(cave, 2, hero.heroName + "は、祭壇の上に何かを見つけた");
    sayInCave(cave, 3, hero.heroName + "は、精霊の鍵を見つけた。");
    hero.set(slot::waterTablet, stage::kSpiritKeyTaken);
  }
  cave.panelOpen = false;
  cave.endMessageShown = true;
}

// Every step onto the spot calls the apparition up; the panel stays usable.
void enterApparitionSpot(Cave& cave, GameState& hero) {
  stepOntoNextCell(cave);
  sayInCave(cave, 1, "ぼんやりと光があらわれ、");
  sayInCave(cave, 2, "何かがあらわれた！");
  hero.set(slot::bossId, stage::kFinalTrial);
  cave.bossShown = true;
}

}  // namespace tv
