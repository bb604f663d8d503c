// Walking the cave: one cell per cursor key, walls, doors, stairs and random encounters.
#include "game/cursor_keys.h"
#include "screens/dungeon/cave_screen.h"
#include "ui/app.h"

namespace tv {

namespace {

int16_t moved(int16_t coordinate, int by) {
  return clampToSlot(coordinate + by);
}

}  // namespace

// The Shift state plays no part: only the key itself moves the hero.
void CaveScreen::Form_KeyDown(int keyCode, int) {
  nextCol_ = heroCol_;
  nextRow_ = heroRow_;
  ClearCaveMessages();
  GuardFloorBounds();
  if (!MoveTentativeCell(keyCode)) {
    // The hero then stays put, and the cell he stands on acts once more.
    app().dialogs().message("カーソルキーで移動します");
  }
  ShowColumn();
  ShowRow();
  ShowFloor();
  if (!cave::CaveGrid::contains(nextRow_, nextCol_)) {
    // Off the grid altogether: back to the entrance, without a cell event or an encounter.
    heroCol_ = heroRow_ = nextCol_ = nextRow_ = 2;
    ShowView();
    return;
  }
  switch (grid_.at(nextRow_, nextCol_)) {
    case cave::Open:
      StepOntoNextCell();
      RollEncounter();
      break;
    case cave::Wall:
      // Bumping into a wall costs a step all the same.
      UndoMove();
      RollEncounter();
      break;
    case cave::Door:
      grid_.open(nextRow_, nextCol_);
      StepOntoNextCell();
      SetMessage(1, "扉を開けました。");
      RollDoorEncounter();
      break;
    case cave::SealedDoor:
      EnterSealedDoor();
      break;
    case cave::TrialSpot:
      EnterTrialSpot();
      break;
    case cave::TabletAltar:
      EnterTabletAltar();
      break;
    case cave::LightAltar:
      EnterLightAltar();
      break;
    case cave::StairsUp:
      ClimbStairs();
      break;
    case cave::StairsDown:
      DescendStairs();
      break;
    case cave::ApparitionSpot:
      EnterApparitionSpot();
      break;
  }
}

// A record whose position lies above or left of the floor it names is brought back onto that
// floor's first row or column before the key applies.
void CaveScreen::GuardFloorBounds() {
  if (!cave::isFloor(currentFloor_)) return;
  if (nextCol_ < 2) {
    nextCol_ = 2;
    record_.set(posX, 0);
  }
  const int top = cave::firstWalkableRow(currentFloor_);
  if (nextRow_ < top) {
    nextRow_ = static_cast<int16_t>(top);
    record_.set(posY, top - 2);
  }
}

bool CaveScreen::MoveTentativeCell(int keyCode) {
  switch (keyCode) {
    case kKeyLeft:
      lastDirection_ = Direction::West;
      nextCol_ = moved(nextCol_, -1);
      return true;
    case kKeyUp:
      lastDirection_ = Direction::North;
      nextRow_ = moved(nextRow_, -1);
      return true;
    case kKeyRight:
      lastDirection_ = Direction::East;
      nextCol_ = moved(nextCol_, 1);
      return true;
    case kKeyDown:
      lastDirection_ = Direction::South;
      nextRow_ = moved(nextRow_, 1);
      return true;
    default:
      return false;
  }
}

// The coordinates follow the tentative cell; on every floor they run 0..20 inside the walls.
void CaveScreen::ShowColumn() {
  setCaption(cave::kColumnLabel, "X = " + decimal(nextCol_ - 2));
}

void CaveScreen::ShowRow() {
  if (!cave::isFloor(currentFloor_)) return;
  setCaption(cave::kRowLabel, "Y = " + decimal(nextRow_ - cave::firstWalkableRow(currentFloor_)));
}

void CaveScreen::ShowFloor() {
  setCaption(cave::kFloorLabel, "地下 " + decimal(currentFloor_) + " 階");
}

void CaveScreen::ShowView() {
  setCaption(cave::kView, マップ画面作成());
}

void CaveScreen::StepOntoNextCell() {
  heroCol_ = nextCol_;
  heroRow_ = nextRow_;
  ShowView();
}

// Takes the tentative cell back one cell against the last cursor key. The hero has not moved,
// so the view stays as it is.
void CaveScreen::UndoMove() {
  switch (lastDirection_) {
    case Direction::West:
      nextCol_ = moved(nextCol_, 1);
      ShowColumn();
      break;
    case Direction::North:
      nextRow_ = moved(nextRow_, 1);
      ShowRow();
      break;
    case Direction::East:
      nextCol_ = moved(nextCol_, -1);
      ShowColumn();
      break;
    case Direction::South:
      nextRow_ = moved(nextRow_, -1);
      ShowRow();
      break;
    case Direction::None:
      break;
  }
}

// The record is saved as it stands before the question, the position slots unchanged. Climbing
// from floor 1 leaves the cave.
void CaveScreen::ClimbStairs() {
  if (!SaveGame()) return;
  StepOntoNextCell();
  if (app().dialogs().ask("町に戻る前に内容保存をお勧めします！階段をのぼりますか？")) {
    nextRow_ = moved(nextRow_, -cave::kFloorHeight);
    currentFloor_ = moved(currentFloor_, -1);
    ShowFloor();
    StepOntoNextCell();
  }
  if (currentFloor_ == 0) LeaveForVillage();
}

// The staircases of neighbouring floors share their column, 24 rows apart, so the Y label
// already shows the cell below.
void CaveScreen::DescendStairs() {
  StepOntoNextCell();
  if (app().dialogs().ask("階段をくだりますか？")) {
    nextRow_ = moved(nextRow_, cave::kFloorHeight);
    currentFloor_ = moved(currentFloor_, 1);
    ShowFloor();
    StepOntoNextCell();
  }
}

}  // namespace tv
