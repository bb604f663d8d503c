#include "game/village.h"

#include "game/potions.h"

namespace tv {

void sleepAtHome(GameState& hero) {
  hero.set(hp, hero[maxHp]);
  hero.set(mp, hero[maxMp]);
}

bool buyPotion(GameState& hero, size_t index) {
  const Potion& potion = kPotions.at(index);
  if (hero[gold] < potion.price || hero[potion.countSlot] >= kSlotMax) return false;
  hero.add(potion.countSlot, 1);
  hero.add(gold, -potion.price);
  return true;
}

bool donate(GameState& hero, Random& dice) {
  if (hero[gold] < kDonation) return false;
  hero.add(gold, -kDonation);
  hero.add(spiritAttack + dice.roll(5) - 1, 1);
  return true;
}

}  // namespace tv
