// The village's services and the potions on the record alone: what each costs, what it
// changes, and which dice it draws.
#include "game/village.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/potions.h"
#include "recording_dice.h"

namespace tv {
namespace {

using Dice = testing::RecordingDice;

TEST(Village, SleepFillsHpAndMp) {
  GameState hero;
  hero.set(slot::hp, 3);
  hero.set(slot::maxHp, 40);
  hero.set(slot::mp, 0);
  hero.set(slot::maxMp, 12);
  sleepAtHome(hero);
  EXPECT_EQ(hero[slot::hp], 40);
  EXPECT_EQ(hero[slot::mp], 12);
}

TEST(Village, APotionCostsItsPriceUnlessTheGoldIsShortOrTheCountFull) {
  const struct {
    size_t potion;
    int gold, count;
    bool bought;
    int goldAfter, countAfter;
  } cases[] = {
      {0, 10, 0, true, 0, 1},                 // exactly the price
      {0, 9, 0, false, 9, 0},                 // one short
      {5, 450, 2, true, 0, 3},                // the dearest
      {2, 32767, 32767, false, 32767, 32767}  // the count at its limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.potion);
    GameState hero;
    const int slot = kPotions[c.potion].countSlot;
    hero.set(slot::gold, c.gold);
    hero.set(slot, c.count);
    EXPECT_EQ(buyPotion(hero, c.potion), c.bought);
    EXPECT_EQ(hero[slot::gold], c.goldAfter);
    EXPECT_EQ(hero[slot], c.countAfter);
  }
}

TEST(Village, ADonationTakesAHundredAndRaisesTheSpiritBonusAD5Picks) {
  GameState poor;
  poor.set(slot::gold, kDonation - 1);
  Dice none;
  EXPECT_FALSE(donate(poor, none));
  EXPECT_EQ(poor[slot::gold], kDonation - 1);
  EXPECT_TRUE(none.draws.empty());

  GameState hero;
  hero.set(slot::gold, 250);
  Dice dice{1, 5};
  EXPECT_TRUE(donate(hero, dice));
  EXPECT_TRUE(donate(hero, dice));
  EXPECT_EQ(dice.draws, (std::vector<int>{5, 5}));
  EXPECT_EQ(hero[slot::gold], 50);
  EXPECT_EQ(hero[slot::spiritAttack], 1);
  EXPECT_EQ(hero[slot::spiritCharm], 1);
}

// One rule for both callers: the item screen reseeds before its d7, the battle does not.
TEST(Potions, DrinkingUsesOneUpAndDrawsD7OnlyForSmallAndMediumPotions) {
  GameState hero;
  hero.set(slot::potionA, 1);
  hero.set(slot::hp, 5);
  hero.set(slot::maxHp, 100);
  Dice outside{7};
  EXPECT_EQ(drink(hero, kPotions[0], outside, Reseed::Yes), 13);
  EXPECT_EQ(outside.draws, (std::vector<int>{0, 7}));
  EXPECT_EQ(hero[slot::hp], 18);
  EXPECT_EQ(hero[slot::potionA], 0);

  Dice empty;
  EXPECT_EQ(drink(hero, kPotions[0], empty, Reseed::No), std::nullopt);
  EXPECT_TRUE(empty.draws.empty());

  hero.set(slot::magicPotionB, 1);
  hero.set(slot::mp, 90);
  hero.set(slot::maxMp, 100);
  Dice inBattle{1};
  EXPECT_EQ(drink(hero, kPotions[4], inBattle, Reseed::No), 47) << "the amount drunk, uncut";
  EXPECT_EQ(inBattle.draws, std::vector<int>{7});
  EXPECT_EQ(hero[slot::mp], 100);

  hero.set(slot::potionC, 1);
  Dice full;
  EXPECT_EQ(drink(hero, kPotions[2], full, Reseed::Yes), 0);
  EXPECT_TRUE(full.draws.empty());
  EXPECT_EQ(hero[slot::hp], 100);
}

}  // namespace
}  // namespace tv
