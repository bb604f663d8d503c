#include "game/village.h"

#include "game/potions.h"

namespace tv {

void sleepAtHome(GameState& hero) {
  hero.set(slot::hp, hero[slot::maxHp]);
  hero.set(slot::mp, hero[slot::maxMp]);
}

bool buyPotion(GameState& hero, size_t index) {
  const Potion& potion = kPotions.at(index);
  if (hero[slot::gold] < potion.price || hero[potion.countSlot] >= kSlotMax) return false;
  hero.add(potion.countSlot, 1);
  hero.add(slot::gold, -potion.price);
  return true;
}

bool donate(GameState& hero, Random& dice) {
  if (hero[slot::gold] < kDonation) return false;
  hero.add(slot::gold, -kDonation);
  hero.add(slot::spiritAttack + dice.roll(5) - 1, 1);
  return true;
}

}  // namespace tv
