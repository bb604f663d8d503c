#include "screens/registry.h"

#include "screens/battle/battle_screen.h"
#include "screens/create/create_screen.h"
#include "screens/dungeon/cave_screen.h"
#include "screens/help/how_to_play_screen.h"
#include "screens/info/item_screen.h"
#include "screens/info/skill_list_screen.h"
#include "screens/info/spirit_body_screen.h"
#include "screens/info/status_screen.h"
#include "screens/screen_names.h"
#include "screens/story/closing_screen.h"
#include "screens/story/opening_screen.h"
#include "screens/title/staff_screen.h"
#include "screens/title/title_screen.h"
#include "screens/title/version_screen.h"
#include "screens/village/village_screen.h"

namespace tv {

namespace {

template <class S>
ScreenFactory make() {
  return [](App& app) { return std::make_unique<S>(app); };
}

}  // namespace

const ScreenRegistry& gameScreens() {
  static const ScreenRegistry registry = {screens::kTitle,
                                          {
                                              // clang-format off
      {screens::kTitle, make<TitleScreen>()},
      {screens::kStaff, make<StaffScreen>()},
      {screens::kVersion, make<VersionScreen>()},
      {screens::kCreate, make<CreateScreen>()},
      {screens::kOpening, make<OpeningScreen>()},
      {screens::kVillage, make<VillageScreen>()},
      {screens::kCave, make<CaveScreen>()},
      {screens::kBattle, make<BattleScreen>()},
      {screens::kStatus, make<StatusScreen>()},
      {screens::kItems, make<ItemScreen>()},
      {screens::kSpiritBody, make<SpiritBodyScreen>()},
      {screens::kSkills, make<SkillListScreen>()},
      {screens::kClosing, make<ClosingScreen>()},
      {screens::kHowToPlay, make<HowToPlayScreen>()},
                                              // clang-format on
                                          },
                                          screens::kHowToPlay};
  return registry;
}

}  // namespace tv
