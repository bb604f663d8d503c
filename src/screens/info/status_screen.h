// The status screen: the hero's attributes, weapon and combat abilities, and the way to the
// item, spirit-body and skill-list screens.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class StatusScreen : public GameScreen {
 public:
  explicit StatusScreen(App& app);

  void load() override;

 private:
  // The hero's figures, the weapon's name and the learnt arts.
  void showStatus();
  void openSkillList();
  void openSpiritBody();
  void openItems();
  void goBack();
};

}  // namespace tv
