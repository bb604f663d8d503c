#include "screens/village/village_screen.h"

#include <array>

#include "game/location.h"
#include "game/potions.h"
#include "game/village.h"
#include "screens/screen_names.h"
#include "screens/spoken_potion.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr ControlName kHomeDoor{"Image4"};
constexpr ControlName kShopDoor{"Image5"};
constexpr ControlName kTempleDoor{"image8"};
constexpr ControlName kStatusDoor{"Image2"};
constexpr ControlName kCaveDoor{"Image7"};
constexpr ControlName kSaveAndQuitDoor{"Image3"};
constexpr ControlName kGold{"お金表示"};
constexpr ControlName kSquare{"広場"};
constexpr ControlName kPlaceName{"場所ボックス"};
constexpr ControlName kHome{"自宅"};
constexpr ControlName kShop{"道具屋"};
constexpr ControlName kTemple{"寺院"};
constexpr ControlName kMessage{"メッセージボックス"};
constexpr ControlName kSleep{"寝る"};
constexpr ControlName kDonate{"寄付"};
constexpr ControlName kBackIcon{"戻るアイコン"};
constexpr ControlName kBackLabel{"出る"};

// The six places on the village picture: three open inside the screen, three lead away.
struct Place {
  ControlName picture;
  ControlName label;
  const char* caption;
  const char* asset;
};

constexpr Place kPlaces[] = {
    {kHomeDoor, ControlName{"Label1"}, "自宅", "village_home"},
    {kShopDoor, ControlName{"Label3"}, "道具屋", "village_shop"},
    {kTempleDoor, ControlName{"Label7"}, "寺院", "village_temple"},
    {kStatusDoor, ControlName{"Label5"}, "ステータス", "village_status"},
    {kCaveDoor, ControlName{"Label6"}, "精霊の洞窟へ", "village_cave"},
    {kSaveAndQuitDoor, ControlName{"Label2"}, "保存して終了", "village_save_quit"},
};

// The shop's controls of each potion, in the order of kPotions.
struct ShopItem {
  ControlName picture;
  ControlName count;
  ControlName priceLabel;
};

constexpr std::array<ShopItem, kPotions.size()> kShopItems = {{
    {ControlName{"薬A"}, ControlName{"薬A個数"}, ControlName{"金1"}},
    {ControlName{"薬B"}, ControlName{"薬B個数"}, ControlName{"金2"}},
    {ControlName{"薬C"}, ControlName{"薬C個数"}, ControlName{"金3"}},
    {ControlName{"魔法薬A"}, ControlName{"魔法薬A個数"}, ControlName{"金4"}},
    {ControlName{"魔法薬B"}, ControlName{"魔法薬B個数"}, ControlName{"金5"}},
    {ControlName{"魔法薬C"}, ControlName{"魔法薬C個数"}, ControlName{"金6"}},
}};

// The gold label reads with a full-width colon when the village opens and with a plain one
// after the hero has paid for something.
constexpr const char* kGoldOnOpening = "ＧＯＬＤ：";
constexpr const char* kGoldAfterPaying = "ＧＯＬＤ:";

}  // namespace

VillageScreen::VillageScreen(App& app)
    : GameScreen(app, screens::kVillage, screens::kVillage, 7470, 6990) {
  setBackground(theme::kNight);

  // The village seen from above, with its six places.
  add(picture(ControlName{"Image1"}, {120, 120, 4500, 4500}, "village_background"));
  for (int i = 0; i < 6; ++i) {
    const int left = 390 + (i % 3) * 1500;
    const int top = 780 + (i / 3) * 1950;
    // Each place's picture is read by the caption under it.
    add(picture(kPlaces[i].picture, {left, top, 960, 960}, kPlaces[i].asset)
            .spokenAs(kPlaces[i].caption));
    add(label(kPlaces[i].label, {left - 150, top + 1020, 1260, 255}, kPlaces[i].caption)
            .colors(theme::kNight, theme::kParchment)
            .aligned(Align::Center)
            .bold());
  }

  const auto parchmentText = [](const ControlName& name, Rect rect, std::string caption = {}) {
    return label(name, rect, std::move(caption)).colors(theme::kParchment, kNoColor);
  };

  // The hero's panel below the village.
  addPortraits({120, 4830, 1920, 1920});
  add(parchmentText(hero::kName, {2190, 4860, 2430, 300}).withFont(theme::kGothic, 11, true));
  add(parchmentText(hero::kSex, {2190, 5190, 2430, 270}));
  add(parchmentText(ControlName{"レベル見出し"}, {2190, 5520, 750, 270}, "レベル"));
  add(parchmentText(hero::kLevel, {2940, 5520, 600, 270}).aligned(Align::Right));
  add(parchmentText(ControlName{"HP見出し"}, {2190, 5850, 750, 270}, "ＨＰ"));
  add(parchmentText(hero::kHp, {2940, 5850, 600, 270}).aligned(Align::Right));
  add(parchmentText(ControlName{"HP区切り"}, {3540, 5850, 240, 270}, "/").aligned(Align::Center));
  add(parchmentText(hero::kMaxHp, {3780, 5850, 600, 270}));
  add(parchmentText(ControlName{"MP見出し"}, {2190, 6180, 750, 270}, "ＭＰ"));
  add(parchmentText(hero::kMp, {2940, 6180, 600, 270}).aligned(Align::Right));
  add(parchmentText(ControlName{"MP区切り"}, {3540, 6180, 240, 270}, "/").aligned(Align::Center));
  add(parchmentText(hero::kMaxMp, {3780, 6180, 600, 270}));
  add(label(kGold, {2190, 6510, 2430, 270}).colors(theme::kGold, kNoColor).bold());

  // The place that is open, in the column beside the village.
  add(rectangle(ControlName{"場所枠"}, {4740, 120, 2610, 6750}, theme::kDusk));
  // The village square, shown while no place is open.
  add(picture(kSquare, {4830, 210, 2430, 6480}, "village_square"));
  add(label(kPlaceName, {4740, 210, 2610, 300})
          .withFont(theme::kGothic, 11, true)
          .colors(theme::kGold, kNoColor)
          .aligned(Align::Center)
          .hidden());
  add(picture(kHome, {5085, 570, 1920, 1920}, "place_home").hidden());
  add(picture(kShop, {5085, 570, 1920, 1920}, "place_shop").hidden());
  add(picture(kTemple, {5085, 570, 1920, 1920}, "place_temple").hidden());
  add(parchmentText(kMessage, {4860, 2580, 2370, 810}).announcedWhenChanged().hidden());
  // A place that opens takes the keyboard to its first control, and then to the way out.
  add(button(kSleep, {5085, 3450, 1920, 420}, "寝る").takesLostFocus().hidden());
  add(button(kDonate, {4935, 3450, 2220, 420}, "１００　ＧＯＬＤを寄付").takesLostFocus().hidden());
  for (size_t i = 0; i < kShopItems.size(); ++i) {
    const ShopItem& item = kShopItems[i];
    const int left = 4830 + static_cast<int>(i % 3) * 840;
    const int top = 3450 + static_cast<int>(i / 3) * 1260;
    add(picture(item.picture, {left, top, 750, 750}, kPotions[i].picture)
            .withTip(kPotions[i].shopTip)
            .takesLostFocus()
            .hidden());
    add(parchmentText(item.count, {left, top + 765, 750, 210}).aligned(Align::Center).hidden());
    add(label(item.priceLabel, {left, top + 975, 750, 210}, kPotions[i].priceTag)
            .colors(theme::kGold, kNoColor)
            .aligned(Align::Center)
            .hidden());
  }
  add(picture(kBackIcon, {4980, 6000, 750, 750}, "icon_back")
          .spokenAs("出る")
          .takesLostFocus()
          .hidden());
  add(parchmentText(kBackLabel, {5820, 6240, 900, 270}, "出る").hidden());

  on(kHomeDoor, [this] { openHome(); });
  on(kShopDoor, [this] { openShop(); });
  on(kTempleDoor, [this] { openTemple(); });
  on(kStatusDoor, [this] { openStatus(); });
  on(kCaveDoor, [this] { openCave(); });
  on(kSaveAndQuitDoor, [this] { saveAndQuit(); });
  on(kSleep, [this] { sleep(); });
  on(kDonate, [this] { pray(); });
  on(kBackIcon, [this] { leaveHouse(); });
  for (size_t i = 0; i < kShopItems.size(); ++i) on(kShopItems[i].picture, [this, i] { buy(i); });
}

void VillageScreen::load() {
  if (!loadGame()) return;
  record_.set(slot::location, locationCode(Location::Village));
  showHeroPanel();
  showGold(kGoldOnOpening);
}

void VillageScreen::showGold(const char* caption) {
  setCaption(kGold, caption + decimal(record_[slot::gold]));
}

void VillageScreen::enterPlace() {
  setVisible(kSquare, false);
  for (const Place& place : kPlaces) setEnabled(place.picture, false);
}

void VillageScreen::leavePlace() {
  setVisible(kMessage, false);
  setVisible(kPlaceName, false);
  for (const Place& place : kPlaces) setEnabled(place.picture, true);
  setVisible(kSquare, true);
}

// Shows the place's picture, its name and the greeting, and the way out.
void VillageScreen::showPlace(const ControlName& place, const std::string& message) {
  setVisible(place, true);
  say(kMessage, message);
  setVisible(kMessage, true);
  setVisible(kBackLabel, true);
  setVisible(kBackIcon, true);
}

void VillageScreen::setShopShown(bool shown) {
  for (const ShopItem& item : kShopItems) {
    setVisible(item.picture, shown);
    setVisible(item.count, shown);
    setVisible(item.priceLabel, shown);
  }
}

void VillageScreen::openHome() {
  enterPlace();
  showPlace(kHome, "おかえり、もう休むのかい？");
  setCaption(kPlaceName, "自宅");
  setVisible(kPlaceName, true);
  setVisible(kSleep, true);
}

void VillageScreen::sleep() {
  say(kMessage, record_.heroName + "のＨＰとＭＰは全回復した！");
  setVisible(kSleep, false);
  sleepAtHome(record_);
  setCaption(hero::kHp, decimal(record_[slot::hp]));
  setCaption(hero::kMp, decimal(record_[slot::mp]));
}

void VillageScreen::openShop() {
  enterPlace();
  showPlace(kShop, "いらっしゃいませ。何を買っていかれますか？");
  setCaption(kPlaceName, "道具屋");
  setVisible(kPlaceName, true);
  for (size_t i = 0; i < kShopItems.size(); ++i) showPotionCount(i);
  setShopShown(true);
}

void VillageScreen::buy(size_t item) {
  if (!buyPotion(record_, item)) return;
  showPotionCount(item);
  showGold(kGoldAfterPaying);
}

void VillageScreen::showPotionCount(size_t item) {
  setCaption(kShopItems[item].count, decimal(record_[kPotions[item].countSlot]));
  setSpoken(kShopItems[item].picture, spokenPotion(item, record_) + "、" + kPotions[item].priceTag);
}

void VillageScreen::openTemple() {
  enterPlace();
  // The temple names no place.
  showPlace(kTemple, "おお、" + record_.heroName +
                         "。寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
  setVisible(kDonate, true);
}

void VillageScreen::pray() {
  if (!donate(record_, app().random())) {
    say(kMessage, "寄付金がたりないようじゃのぉ");
    return;
  }
  say(kMessage, "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。");
  showGold(kGoldAfterPaying);
}

void VillageScreen::leaveHouse() {
  setShopShown(false);
  setVisible(kBackLabel, false);
  setVisible(kBackIcon, false);
  leavePlace();
  for (const ControlName& name : {kShop, kDonate, kTemple, kHome, kSleep}) setVisible(name, false);
}

void VillageScreen::openStatus() {
  record_.set(slot::location, locationCode(Location::Village));
  switchScreen(screens::kStatus);
}

void VillageScreen::openCave() {
  switchScreen(screens::kCave);
}

void VillageScreen::saveAndQuit() {
  if (saveGame()) app().endProgram();
}

}  // namespace tv
