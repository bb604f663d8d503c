#include "game/potions.h"

namespace tv {

int restoreWithPotion(GameState& state, const Potion& potion, int d7) {
  const int maximum = state[potion.maximumSlot];
  if (potion.effect == PotionEffect::Full) {
    state.set(potion.currentSlot, maximum);
    return 0;
  }
  const int amount = d7 + (potion.effect == PotionEffect::Small ? 6 : 46);
  const int current = state[potion.currentSlot];
  state.set(potion.currentSlot, current + amount > maximum ? maximum : current + amount);
  return amount;
}

}  // namespace tv
