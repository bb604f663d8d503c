#include "screens/registry.h"

#include "screens/battle/battle_screen.h"
#include "screens/screen_names.h"
#include "screens/story/closing_screen.h"
#include "screens/story/opening_screen.h"
#include "screens/title/staff_screen.h"
#include "screens/title/title_screen.h"
#include "screens/title/version_screen.h"

namespace tv {

namespace {

template <class S>
ScreenFactory make() {
  return [](App& app) { return std::make_unique<S>(app); };
}

}  // namespace

const ScreenRegistry& gameScreens() {
  static const ScreenRegistry registry = {
      {screens::kTitle, make<TitleScreen>()},     {screens::kStaff, make<StaffScreen>()},
      {screens::kVersion, make<VersionScreen>()}, {screens::kOpening, make<OpeningScreen>()},
      {screens::kClosing, make<ClosingScreen>()}, {screens::kBattle, make<BattleScreen>()},
  };
  return registry;
}

}  // namespace tv
