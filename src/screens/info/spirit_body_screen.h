// The spirit-body screen: the spirit body the hero has absorbed by persuasion, where it lives,
// and the battle bonuses the hero carries.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class SpiritBodyScreen : public GameScreen {
 public:
  explicit SpiritBodyScreen(App& app);

  void load() override;

 private:
  void backToStatus();
};

}  // namespace tv
