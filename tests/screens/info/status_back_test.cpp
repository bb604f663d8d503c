// The status screen's way back: to the village or the cave by location, saving first; for any
// other place it saves and closes, and the program ends with no window left.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screens/registry.h"
#include "screens/screen_names.h"
#include "script_services.h"
#include "state/save_store.h"
#include "ui/app.h"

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

class StatusBack : public testing::TestWithParam<BackCase> {
 protected:
  void SetUp() override {
    registry_ = gameScreens();
    for (const char* place : {screens::kVillage, screens::kCave}) {
      registry_[place] = [place](App& app) { return std::make_unique<Destination>(app, place); };
    }
  }

  std::shared_ptr<MemorySaveStore> saves_ = std::make_shared<MemorySaveStore>();
  ScreenRegistry registry_;
  scenario::ScriptDialogs dialogs_;
  scenario::ScriptRandom random_;
};

TEST_P(StatusBack, SavesAndGoesWhereTheHeroCameFrom) {
  GameState hero;
  hero.heroName = "アレン";
  hero.set(location, GetParam().location);
  hero.set(intellect, 26);  // the visit sets weaponNameA to 2, which the save must carry
  ASSERT_TRUE(saves_->save(hero, [](int) { return 1; }));

  App app({dialogs_, random_, saves_}, registry_);
  app.replaceAll(screens::kStatus);
  ASSERT_NE(app.front(), nullptr);
  app.click(app.front()->id(), "戻るアイコン");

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
  const std::optional<GameState> saved = saves_->load();
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[weaponNameA], 2);
  EXPECT_EQ((*saved)[location], GetParam().location);
  EXPECT_EQ(dialogs_.shown(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByLocation, StatusBack,
                         testing::Values(BackCase{1, screens::kVillage},
                                         BackCase{2, screens::kCave}, BackCase{0, nullptr},
                                         BackCase{3, nullptr}, BackCase{-1, nullptr}),
                         [](const testing::TestParamInfo<BackCase>& info) {
                           const int place = info.param.location;
                           return place < 0 ? "Minus" + std::to_string(-place)
                                            : "Location" + std::to_string(place);
                         });

}  // namespace
}  // namespace tv
