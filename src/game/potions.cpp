#include "game/potions.h"

namespace tv {

std::optional<int> drink(GameState& hero, const Potion& potion, Random& dice, Reseed reseed) {
  if (hero[potion.countSlot] <= 0) return std::nullopt;
  hero.add(potion.countSlot, -1);
  const int maximum = hero[potion.maximumSlot];
  if (potion.effect == PotionEffect::Full) {
    hero.set(potion.currentSlot, maximum);
    return 0;
  }
  if (reseed == Reseed::Yes) dice.reseed();
  const int amount = dice.roll(7) + (potion.effect == PotionEffect::Small ? 6 : 46);
  const int current = hero[potion.currentSlot];
  hero.set(potion.currentSlot, current + amount > maximum ? maximum : current + amount);
  return amount;
}

}  // namespace tv
