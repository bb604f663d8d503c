// The item screen: the potions, which can be drunk here outside battle, and the event items
// earned in the spirit cave.
#pragma once

#include "screens/game_screen.h"

namespace tv {

class ItemScreen : public GameScreen {
 public:
  explicit ItemScreen(App& app);

  void load() override;

 private:
  // Drinks one of the potion kPotions[index] shows on icon Image<index + 1>.
  void drinkPotion(size_t index);
  // Shows how many of kPotions[index] the hero holds, beside its icon and in the icon's name.
  void showPotionCount(size_t index);
  void backToStatus();
};

}  // namespace tv
