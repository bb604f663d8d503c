// Within one event a screen that opens starts from the record the event last read or wrote,
// without reading the file again; between events the file is read again.
#include <gtest/gtest.h>

#include "../game/recording_dice.h"
#include "../screens/noting_dialogs.h"
#include "game/new_hero.h"
#include "screens/registry.h"
#include "screens/screen_names.h"
#include "state/save_store.h"
#include "ui/app.h"

namespace tv {
namespace {

// The save in memory, counting how often it is read and written.
class CountingStore : public MemorySaveStore {
 public:
  std::optional<GameState> load() const override {
    ++loads;
    return MemorySaveStore::load();
  }
  bool save(const GameState& state, const FillerSource& fillers) override {
    ++saves;
    return MemorySaveStore::save(state, fillers);
  }

  mutable int loads = 0;
  int saves = 0;
};

class SaveHandOnTest : public ::testing::Test {
 protected:
  SaveHandOnTest() {
    GameState hero =
        newHero({.portrait = 3, .name = "アレン", .month = "4", .day = "9", .answers = {}});
    hero.set(slot::location, 1);
    hero.set(slot::gold, 321);
    store->save(hero, [](int n) { return n; });
    store->loads = store->saves = 0;
    app.start();
  }
  void click(std::string_view control) { app.click(app.front()->id(), control); }

  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  testing::NotingDialogs dialogs{*store};
  testing::RecordingDice random;
  App app{{dialogs, random, store}, gameScreens()};
};

TEST_F(SaveHandOnTest, ContinueReadsTheSaveOnceAndHandsItToTheNextScreen) {
  click("ボタンcontinue");
  ASSERT_EQ(app.front()->name(), screens::kVillage);
  EXPECT_EQ(store->loads, 1);
  EXPECT_EQ((*app.front()->record())[slot::gold], 321);
  EXPECT_EQ(app.front()->record()->heroName, "アレン");
}

TEST_F(SaveHandOnTest, TheNextScreenStartsFromTheRecordJustSavedAsTheFileHoldsIt) {
  click("ボタンcontinue");
  store->loads = 0;
  click("Image7");
  ASSERT_EQ(app.front()->name(), screens::kCave);
  EXPECT_EQ(store->saves, 1);
  EXPECT_EQ(store->loads, 0);
  // The same record as a cave that reads the file.
  const GameState handedOn = *app.front()->record();
  app.replaceAll(screens::kCave);
  EXPECT_EQ(store->loads, 1);
  EXPECT_EQ(*app.front()->record(), handedOn);
}

TEST_F(SaveHandOnTest, AChangeToTheFileBetweenEventsIsRead) {
  click("ボタンcontinue");
  GameState changed = *store->MemorySaveStore::load();
  changed.set(slot::gold, 999);
  store->save(changed, [](int n) { return n; });
  store->loads = 0;
  app.replaceAll(screens::kVillage);
  EXPECT_EQ(store->loads, 1);
  EXPECT_EQ((*app.front()->record())[slot::gold], 999);
}

}  // namespace
}  // namespace tv
