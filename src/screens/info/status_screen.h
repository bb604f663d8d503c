// The status screen: the hero's attributes, weapon and combat abilities, and the way to the
// item, spirit-body and skill-list screens.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class StatusScreen : public GameScreen {
 public:
  explicit StatusScreen(App& app);

  void load() override { showStatus(); }
  // Loads the record and shows it.
  void showStatus();

 private:
  void ShowStatus();
  void openSkillList();
  void openSpiritBody();
  void openItems();
  void goBack();
};

}  // namespace tv
