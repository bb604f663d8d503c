#include "screens/info/item_screen.h"

#include "game/potions.h"
#include "game/quest_stages.h"
#include "screens/info/info_style.h"
#include "screens/screen_names.h"
#include "screens/spoken_potion.h"
#include "ui/app.h"

namespace tv {

using info::px;

namespace {

// The controls of each potion, in the order of kPotions: the three 回復薬, then the three 魔法薬.
struct PotionIcon {
  ControlName icon;
  ControlName count;   // the label beside the icon
  ControlName effect;  // the label under it
};

constexpr PotionIcon kPotionIcons[] = {
    {ControlName{"Image1"}, ControlName{"回復薬A"}, ControlName{"回復薬A効果"}},
    {ControlName{"Image2"}, ControlName{"回復薬B"}, ControlName{"回復薬B効果"}},
    {ControlName{"Image3"}, ControlName{"回復薬C"}, ControlName{"回復薬C効果"}},
    {ControlName{"Image4"}, ControlName{"魔法薬A"}, ControlName{"魔法薬A効果"}},
    {ControlName{"Image5"}, ControlName{"魔法薬B"}, ControlName{"魔法薬B効果"}},
    {ControlName{"Image6"}, ControlName{"魔法薬C"}, ControlName{"魔法薬C効果"}},
};
static_assert(std::size(kPotionIcons) == kPotions.size());

constexpr ControlName kEventItems{"イベントアイテム"};
constexpr ControlName kBack{"戻るアイコン"};

// The eight ideographic spaces were meant to push the last sentence onto a line of its own; the
// line break after them does so in any font.
constexpr const char* kHelp =
    "回復薬、魔法薬のアイコンをクリックするとそのアイテムを使用します。アイコンの横の数字はその"
    "アイテムの個数です。　　　　　　　　\nイベントアイテムをコンプリートするとなにかいい事があ"
    "るかも！";

// The event items the quest stages stand for, run together: the first place tells how far the
// main quest has gone, the other three which tablets are held.
std::string eventItems(const GameState& state) {
  std::string first;
  switch (state[slot::waterTablet]) {
    case stage::kWaterTabletWon:
      first = "精霊の石版（水の紋）";
      break;
    case stage::kSpiritKeyTaken:
      first = "精霊の鍵";
      break;
    case stage::kFinalTrialWon:
      first = "精霊の血判状";
      break;
  }
  const auto held = [&](Slot slot, int won, const char* item) {
    return state[slot] == won ? item : "";
  };
  return first + held(slot::fireTablet, stage::kFireTabletWon, "精霊の石版（火の紋）") +
         held(slot::windTablet, stage::kWindTabletWon, "精霊の石版（風の紋）") +
         held(slot::earthTablet, stage::kEarthTabletWon, "精霊の石版（土の紋）");
}

}  // namespace

ItemScreen::ItemScreen(App& app) : GameScreen(app, screens::kItems, screens::kItems, 7050, 6165) {
  setBackground(theme::kNight);

  // The hero.
  add(info::panel(ControlName{"人物欄"}, px(8, 8, 144, 248)));
  addPortraits(px(16, 16, 128, 128));
  add(info::valueLabel(hero::kName, px(16, 150, 128, 22)).withFont(theme::kMincho, 12, true));
  add(info::captionLabel(hero::kSex, px(16, 174, 128, 16), ""));
  add(info::captionLabel(ControlName{"レベル見出し"}, px(16, 194, 56, 16), "レベル："));
  add(info::valueLabel(hero::kLevel, px(72, 194, 40, 16)));
  add(info::ratioRow(info::ratioNames(ControlName{"HP"}, hero::kHp, hero::kMaxHp), "ＨＰ：", 16,
                     214, 36, 40));
  add(info::ratioRow(info::ratioNames(ControlName{"MP"}, hero::kMp, hero::kMaxMp), "ＭＰ：", 16,
                     234, 36, 40));

  // The potions, a row of three for each kind.
  add(info::panel(ControlName{"薬欄"}, px(160, 8, 302, 190)));
  add(info::heading(ControlName{"回復薬見出し"}, px(168, 12, 80, 18), "回復薬"));
  add(info::heading(ControlName{"魔法薬見出し"}, px(168, 102, 80, 18), "魔法薬"));
  for (size_t i = 0; i < kPotions.size(); ++i) {
    const PotionIcon& potion = kPotionIcons[i];
    const int left = 168 + static_cast<int>(i % 3) * 98;
    const int top = 30 + static_cast<int>(i / 3) * 90;
    add(picture(potion.icon, px(left, top, 50, 50), kPotions[i].picture)
            .withTip(kPotions[i].itemsEffect));
    // Room for a count of five digits before the next icon.
    add(info::valueLabel(potion.count, px(left + 52, top + 15, 44, 22))
            .withFont(theme::kGothic, 10, true));
    add(info::captionLabel(potion.effect, px(left - 2, top + 52, 98, 14), kPotions[i].itemsEffect)
            .points(8));
    on(potion.icon, [this, i] { drinkPotion(i); });
  }

  // The event items, and how to use this screen.
  add(info::panel(ControlName{"イベントアイテム欄"}, px(160, 206, 302, 84)));
  add(info::heading(ControlName{"イベントアイテム見出し"}, px(168, 210, 200, 18),
                    "イベントアイテム"));
  add(info::valueLabel(kEventItems, px(168, 230, 286, 54)));
  add(info::panel(ControlName{"説明欄"}, px(160, 298, 302, 105)));
  add(info::captionLabel(ControlName{"説明"}, px(168, 305, 288, 92), kHelp).announcedWhenChanged());

  add(picture(kBack, px(16, 345, 50, 50), "icon_back").withTip("戻る"));
  add(info::captionLabel(ControlName{"戻るラベル"}, px(72, 362, 60, 16), "戻る"));
  on(kBack, [this] { backToStatus(); });
}

void ItemScreen::load() {
  if (!loadGame()) return;
  showHeroPanel();
  for (size_t i = 0; i < kPotions.size(); ++i) showPotionCount(i);
  setCaption(kEventItems, eventItems(record_));
}

void ItemScreen::showPotionCount(size_t index) {
  setCaption(kPotionIcons[index].count, decimal(record_[kPotions[index].countSlot]));
  setSpoken(kPotionIcons[index].icon, spokenPotion(index, record_));
}

void ItemScreen::drinkPotion(size_t index) {
  const Potion& potion = kPotions[index];
  if (!drink(record_, potion, app().random(), Reseed::Yes)) return;
  showPotionCount(index);
  setCaption(potion.currentSlot == slot::hp ? hero::kHp : hero::kMp,
             decimal(record_[potion.currentSlot]));
}

void ItemScreen::backToStatus() {
  switchScreen(screens::kStatus);
}

}  // namespace tv
