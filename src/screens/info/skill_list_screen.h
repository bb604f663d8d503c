// The skill list: each skill the hero can fire in battle, with the three icons to drop for it,
// its name and its MP cost. A visit that finds all seventeen learnable skills learnt unlocks
// the last one.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class SkillListScreen : public GameScreen {
 public:
  explicit SkillListScreen(App& app);

  void load() override;

 private:
  void showSkillList();
  void showRow(char row);
  void backToStatus();
};

}  // namespace tv
