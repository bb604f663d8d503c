#include <gtest/gtest.h>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

// A hero back from the cave with money to spend: the file still says location 2.
GameState heroFromTheCave() {
  GameState hero;
  hero.heroName = "アレン";
  hero.set(slot::faceNo, 1);
  hero.set(slot::gold, 50);
  hero.set(slot::potionA, 2);
  hero.set(slot::location, 2);
  return hero;
}

// Opens the village, buys one 薬A and leaves by `picture`.
void buyAndLeave(testing::HeadlessGame& game, const char* picture) {
  game.save(heroFromTheCave());
  game.open(screens::kVillage);
  game.click("Image5");
  game.click("薬A");
  game.click("戻るアイコン");
  game.click(picture);
}

TEST(VillageHandOff, StatusSavesLocationOneAndTheShopping) {
  testing::HeadlessGame game;
  buyAndLeave(game, "Image2");
  EXPECT_EQ(game.app().find(screens::kVillage), nullptr);
  EXPECT_TRUE(game.handedTo(screens::kStatus));
  const GameState saved = game.saved();
  EXPECT_EQ(saved[slot::location], 1);
  EXPECT_EQ(saved[slot::potionA], 3);
  EXPECT_EQ(saved[slot::gold], 40);
  EXPECT_EQ(saved.heroName, "アレン");
}

// The cave stores location 2 in its own record when it opens; the file keeps the village's 1
// until the cave saves.
TEST(VillageHandOff, CaveSavesTheVillagesRecord) {
  testing::HeadlessGame game;
  buyAndLeave(game, "Image7");
  EXPECT_EQ(game.app().find(screens::kVillage), nullptr);
  EXPECT_TRUE(game.handedTo(screens::kCave));
  const GameState saved = game.saved();
  EXPECT_EQ(saved[slot::location], 1);
  EXPECT_EQ(saved[slot::potionA], 3);
  EXPECT_EQ(saved[slot::gold], 40);
}

TEST(VillageHandOff, SaveAndQuitSavesLocationOneAndEnds) {
  testing::HeadlessGame game;
  buyAndLeave(game, "Image3");
  EXPECT_TRUE(game.app().ended());
  EXPECT_TRUE(game.app().unknownScreens().empty());
  EXPECT_EQ(game.dialogs.shown(), 0);
  const GameState saved = game.saved();
  EXPECT_EQ(saved[slot::location], 1);
  EXPECT_EQ(saved[slot::potionA], 3);
  EXPECT_EQ(saved[slot::gold], 40);
}

TEST(VillageShop, EachItemCarriesItsTip) {
  testing::HeadlessGame game;
  game.save(heroFromTheCave());
  const Screen& village = game.open(screens::kVillage);
  const std::pair<const char*, const char*> tips[] = {
      {"薬A", "ＨＰを１０前後回復"},     {"薬B", "ＨＰを５０前後回復"},
      {"薬C", "ＨＰを全回復"},           {"魔法薬A", "ＭＰを１０前後回復"},
      {"魔法薬B", "ＭＰを５０前後回復"}, {"魔法薬C", "ＭＰを全回復"},
  };
  for (const auto& [item, tip] : tips) {
    ASSERT_NE(village.find(item), nullptr) << item;
    EXPECT_EQ(village.find(item)->tip, tip) << item;
  }
}

}  // namespace
}  // namespace tv
