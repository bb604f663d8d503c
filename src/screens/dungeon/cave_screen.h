// The spirit cave 精霊の洞窟: a 5 × 5 view of glyphs walked with the cursor keys, a side panel
// with the floor, the coordinates and the hero, and four message lines with one button place.
#pragma once

#include <cstdint>
#include <string>

#include "game/cave_map.h"
#include "screens/game_screen.h"

namespace tv {

namespace cave {

// Controls the walking, the storyline's cells and the dialogs all write.
inline constexpr const char* kView = "マップメイン画面";
inline constexpr const char* kFloorLabel = "階数label";
inline constexpr const char* kColumnLabel = "横座標label";
inline constexpr const char* kRowLabel = "縦座標label";
inline constexpr const char* kEncounterButton = "決定ボタン";
inline constexpr const char* kBossButton = "ボス戦闘へ";
inline constexpr const char* kEndMessageButton = "メッセージ終了";

}  // namespace cave

class CaveScreen : public GameScreen {
 public:
  explicit CaveScreen(App& app);

  void load() override { Form_Load(); }
  void keyDown(int keyCode, int shift) override { Form_KeyDown(keyCode, shift); }

  // Builds the grid with every door shut and puts the hero on the cell the record names.
  void 初期設定();
  // The view: five lines of five glyphs centred on the hero, joined by CR LF.
  std::string マップ画面作成() const;

 private:
  // The direction of the last cursor key, kept to take back a move into a wall.
  enum class Direction { None, West, North, East, South };

  void Form_Load();

  // Walking (cave_movement.cpp).
  void Form_KeyDown(int keyCode, int shift);
  void GuardFloorBounds();
  bool MoveTentativeCell(int keyCode);
  void ShowColumn();
  void ShowRow();
  void ShowFloor();
  void ShowView();
  void StepOntoNextCell();
  void UndoMove();
  void ClimbStairs();
  void DescendStairs();

  // The storyline's cells (cave_quest_cells.cpp).
  void EnterSealedDoor();
  void EnterTrialSpot();
  void EnterTabletAltar();
  void EnterLightAltar();
  void EnterApparitionSpot();
  void OpenSealedDoor(const char* message);

  // Messages, the panel and the ways out (cave_screen.cpp).
  // Line 1..4 of the message area.
  void SetMessage(int line, std::string text);
  void ClearCaveMessages();
  void DisableCaveControls();
  void EnableCaveControls();
  void RollEncounter();
  void RollDoorEncounter();
  void MeetMonster(const char* line);
  void RecordCavePosition();
  void LeaveCave(const char* next);
  void LeaveForVillage();
  void 決定ボタン_Click();
  void ボス戦闘へ_Click();
  void メッセージ終了_Click();
  void Image1_Click();
  void Image2_Click();

  cave::CaveGrid grid_ = cave::CaveGrid::level();
  // The hero's cell; the view is centred on it.
  int16_t heroCol_ = 0;
  int16_t heroRow_ = 0;
  // The cell a key press tries; the hero's cell between presses, except right after a sealed
  // door opened, when it is the cell in front of the door.
  int16_t nextCol_ = 0;
  int16_t nextRow_ = 0;
  int16_t currentFloor_ = 0;
  Direction lastDirection_ = Direction::None;
};

}  // namespace tv
