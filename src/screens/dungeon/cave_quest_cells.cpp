// The storyline's cells: the elemental trials of floors 2 to 5, the four altars and the shining
// altar of floor 6, the two sealed doors and the spot where the final apparition waits.
// None of them rolls for a random encounter.
#include <string>

#include "game/quest_stages.h"
#include "screens/dungeon/cave_screen.h"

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
    {2, waterTablet, stage::kWaterTrial, "水の試練開始！"},
    {3, fireTablet, stage::kFireTrial, "火の試練開始！"},
    {4, windTablet, stage::kWindTrial, "風の試練開始！"},
    {5, earthTablet, stage::kEarthTrial, "土の試練開始！"},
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
    {10, 128, fireTablet, stage::kFireTabletWon, stage::kFireTabletSet,
     "赤いくぼみのある祭壇がある。", "精霊の石版（火の紋）"},
    {10, 132, waterTablet, stage::kWaterTabletWon, stage::kWaterTabletSet,
     "青いくぼみのある祭壇がある。", "精霊の石版（水の紋）"},
    {16, 128, windTablet, stage::kWindTabletWon, stage::kWindTabletSet,
     "緑のくぼみのある祭壇がある。", "精霊の石版（風の紋）"},
    {16, 132, earthTablet, stage::kEarthTabletWon, stage::kEarthTabletSet,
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
         (altar.tablet == waterTablet && stageValue == stage::kSpiritKeyTaken);
}

bool allTabletsSet(const GameState& record) {
  for (const Altar& altar : kAltars) {
    if (record[altar.tablet] != altar.set) return false;
  }
  return true;
}

bool holdsSpiritKey(const GameState& record) {
  return record[waterTablet] == stage::kSpiritKeyTaken ||
         record[waterTablet] == stage::kFinalTrialWon;
}

}  // namespace

// The hero ends up in the doorway of a door that opens, while the tentative cell goes back to
// where he came from; the next key press starts from the doorway.
void CaveScreen::EnterSealedDoor() {
  if (currentFloor_ == kAltarFloor) {
    if (record_[waterTablet] == stage::kSpiritKeyTaken || allTabletsSet(record_)) {
      OpenSealedDoor("扉が開きました！");
    } else {
      SetMessage(1, "不思議な力で、扉が開かない。");
    }
  } else if (currentFloor_ == kEntranceFloor) {
    if (holdsSpiritKey(record_)) {
      OpenSealedDoor("精霊の鍵を使い、扉が開けた！");
    } else {
      SetMessage(1, "鍵がかかっていて、開きません。");
    }
  }
  UndoMove();
}

void CaveScreen::OpenSealedDoor(const char* message) {
  SetMessage(1, message);
  grid_.open(nextRow_, nextCol_);
  StepOntoNextCell();
}

// A trial not yet won starts again on every step onto its spot; the battle waits for
// ボス戦闘へ.
void CaveScreen::EnterTrialSpot() {
  StepOntoNextCell();
  for (const Trial& trial : kTrials) {
    if (currentFloor_ == trial.floor && record_[trial.tablet] == 0) {
      DisableCaveControls();
      SetMessage(1, trial.message);
      record_.set(bossId, trial.bossId);
      setVisible(cave::kBossButton, true);
      return;
    }
  }
}

// A glowing altar says so; a carried tablet that fits is set into the hollow. The glow is
// tested first, so one visit shows one or the other.
void CaveScreen::EnterTabletAltar() {
  StepOntoNextCell();
  const Altar* altar = altarAt(heroCol_, heroRow_);
  if (!altar) return;
  SetMessage(1, altar->description);
  if (glows(*altar, record_[altar->tablet])) SetMessage(2, "祭壇はぼんやり輝いている。");
  if (record_[altar->tablet] == altar->won) {
    record_.set(altar->tablet, altar->set);
    SetMessage(2, std::string(altar->tabletName) + "をくぼみにはめ込んだ。");
    SetMessage(3, "祭壇がぼんやり輝きだした。");
    SetMessage(4, std::string("アイテム＜") + altar->tabletName + "＞を失った。");
  }
}

void CaveScreen::EnterLightAltar() {
  StepOntoNextCell();
  if (record_[waterTablet] == stage::kSpiritKeyTaken) {
    SetMessage(1, "もう、何もありません。");
  } else {
    SetMessage(1, "光輝く祭壇がある");
    SetMessage(2, record_.heroName + "は、祭壇の上に何かを見つけた");
    SetMessage(3, record_.heroName + "は、精霊の鍵を見つけた。");
    record_.set(waterTablet, stage::kSpiritKeyTaken);
  }
  DisableCaveControls();
  setVisible(cave::kEndMessageButton, true);
}

// Every step onto the spot calls the apparition up; the panel stays usable.
void CaveScreen::EnterApparitionSpot() {
  StepOntoNextCell();
  SetMessage(1, "ぼんやりと光があらわれ、");
  SetMessage(2, "何かがあらわれた！");
  record_.set(bossId, stage::kFinalTrial);
  setVisible(cave::kBossButton, true);
}

}  // namespace tv
