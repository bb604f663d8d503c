// The spirit cave 精霊の洞窟: a 5 × 5 view of glyphs walked with the cursor keys, a side panel
// with the floor, the coordinates and the hero, and four message lines with one button place.
#pragma once

#include "game/cave.h"
#include "screens/game_screen.h"

namespace tv {

namespace cave {

// Controls the walking, the storyline's cells and the dialogs all write.
inline constexpr ControlName kView{"マップメイン画面"};
inline constexpr ControlName kFloorLabel{"階数label"};
inline constexpr ControlName kColumnLabel{"横座標label"};
inline constexpr ControlName kRowLabel{"縦座標label"};
inline constexpr ControlName kEncounterButton{"決定ボタン"};
inline constexpr ControlName kBossButton{"ボス戦闘へ"};
inline constexpr ControlName kEndMessageButton{"メッセージ終了"};

}  // namespace cave

// Shows the cave (src/game/cave.h) and hands it the player's keys and clicks.
class CaveScreen : public GameScreen {
 public:
  explicit CaveScreen(App& app);

  void load() override;
  void keyDown(int keyCode, int shift) override;

 private:
  // What the hero finds on the cell the key left him on, once any hint box has been closed.
  void actOnStep();
  // The answer to the up staircase's question: back to the village, or a step back down.
  void climbUpOrStay(bool climb);
  // Brings every control the walk drives up to date with it.
  void present();
  // The record's position is the cave's, then the next screen opens.
  void leaveFor(const char* next);
  void saveAndQuit();

  Cave cave_;
};

}  // namespace tv
