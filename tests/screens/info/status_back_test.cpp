// The status screen's way back: to the village or the cave by location, saving first; for any
// other place it saves and closes, and the program ends with no window left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

// Stands in for the village and the cave, which have screens of their own.
class Destination : public Screen {
 public:
  Destination(App& app, const char* name) : Screen(app, name, name, 15, 15) {}
};

struct BackCase {
  int location;
  const char* opens;  // null: nothing opens
};

// The game's screens with stand-ins for the village and the cave.
ScreenRegistry withStandIns() {
  ScreenRegistry registry = gameScreens();
  for (const char* place : {screens::kVillage, screens::kCave}) {
    registry.screens[place] = [place](App& app) {
      return std::make_unique<Destination>(app, place);
    };
  }
  return registry;
}

class StatusBack : public ::testing::TestWithParam<BackCase> {
 protected:
  const ScreenRegistry registry_ = withStandIns();
  testing::HeadlessGame game_{testing::HeadlessGame::Save::InMemory, registry_};
};

TEST_P(StatusBack, SavesAndGoesWhereTheHeroCameFrom) {
  GameState hero;
  hero.heroName = "アレン";
  hero.set(slot::location, GetParam().location);
  hero.set(slot::intellect, 26);  // the visit sets weaponNameA to 2, which the save must carry
  game_.open(screens::kStatus, hero);
  game_.click("戻るアイコン");

  const App& app = game_.app();
  EXPECT_EQ(app.find(screens::kStatus), nullptr);
  EXPECT_TRUE(app.unknownScreens().empty());
  if (GetParam().opens) {
    ASSERT_NE(app.front(), nullptr);
    EXPECT_EQ(app.front()->name(), GetParam().opens);
    EXPECT_EQ(app.screens().size(), 1u);
    EXPECT_FALSE(app.ended());
  } else {
    EXPECT_TRUE(app.ended());
  }
  const GameState saved = game_.saved();
  EXPECT_EQ(saved[slot::weaponNameA], 2);
  EXPECT_EQ(saved[slot::location], GetParam().location);
  EXPECT_EQ(game_.dialogs.shown(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByLocation, StatusBack,
                         ::testing::Values(BackCase{1, screens::kVillage},
                                           BackCase{2, screens::kCave}, BackCase{0, nullptr},
                                           BackCase{3, nullptr}, BackCase{-1, nullptr}),
                         [](const ::testing::TestParamInfo<BackCase>& info) {
                           const int place = info.param.location;
                           return place < 0 ? "Minus" + std::to_string(-place)
                                            : "Location" + std::to_string(place);
                         });

}  // namespace
}  // namespace tv
