// The status screen: the hero's attributes, weapon and combat abilities, and the way to the
// item, spirit-body and skill-list screens.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class StatusScreen : public GameScreen {
 public:
  explicit StatusScreen(App& app);

  void load() override { 初期化(); }
  // Loads the record and shows it.
  void 初期化();

 private:
  void ShowStatus();
  void Image1_Click();
  void Image2_Click();
  void アイテムアイコン_Click();
  void 戻るアイコン_Click();
};

}  // namespace tv
