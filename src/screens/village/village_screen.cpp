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

// The six places on the village picture: three open inside the screen, three lead away.
struct Place {
  const char* picture;
  const char* label;
  const char* caption;
  const char* asset;
};

constexpr Place kPlaces[] = {
    {"Image4", "Label1", "自宅", "village_home"},
    {"Image5", "Label3", "道具屋", "village_shop"},
    {"image8", "Label7", "寺院", "village_temple"},
    {"Image2", "Label5", "ステータス", "village_status"},
    {"Image7", "Label6", "精霊の洞窟へ", "village_cave"},
    {"Image3", "Label2", "保存して終了", "village_save_quit"},
};

// The shop's controls of each potion, in the order of kPotions.
struct ShopItem {
  const char* picture;
  const char* count;
  const char* priceLabel;
};

constexpr std::array<ShopItem, kPotions.size()> kShop = {{
    {"薬A", "薬A個数", "金1"},
    {"薬B", "薬B個数", "金2"},
    {"薬C", "薬C個数", "金3"},
    {"魔法薬A", "魔法薬A個数", "金4"},
    {"魔法薬B", "魔法薬B個数", "金5"},
    {"魔法薬C", "魔法薬C個数", "金6"},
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
  add(picture("Image1", {120, 120, 4500, 4500}, "village_background"));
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

  const auto parchmentText = [](std::string name, Rect rect, std::string caption = {}) {
    return label(std::move(name), rect, std::move(caption)).colors(theme::kParchment, kNoColor);
  };

  // The hero's panel below the village.
  addPortraits({120, 4830, 1920, 1920});
  add(parchmentText("名前", {2190, 4860, 2430, 300}).withFont(theme::kGothic, 11, true));
  add(parchmentText("性別", {2190, 5190, 2430, 270}));
  add(parchmentText("レベル見出し", {2190, 5520, 750, 270}, "レベル"));
  add(parchmentText("レベル", {2940, 5520, 600, 270}).aligned(Align::Right));
  add(parchmentText("HP見出し", {2190, 5850, 750, 270}, "ＨＰ"));
  add(parchmentText("現在HP表示", {2940, 5850, 600, 270}).aligned(Align::Right));
  add(parchmentText("HP区切り", {3540, 5850, 240, 270}, "/").aligned(Align::Center));
  add(parchmentText("最大HP表示", {3780, 5850, 600, 270}));
  add(parchmentText("MP見出し", {2190, 6180, 750, 270}, "ＭＰ"));
  add(parchmentText("現在MP表示", {2940, 6180, 600, 270}).aligned(Align::Right));
  add(parchmentText("MP区切り", {3540, 6180, 240, 270}, "/").aligned(Align::Center));
  add(parchmentText("最大MP表示", {3780, 6180, 600, 270}));
  add(label("お金表示", {2190, 6510, 2430, 270}).colors(theme::kGold, kNoColor).bold());

  // The place that is open, in the column beside the village.
  add(rectangle("場所枠", {4740, 120, 2610, 6750}, theme::kDusk));
  // The village square, shown while no place is open.
  add(picture("広場", {4830, 210, 2430, 6480}, "village_square"));
  add(label("場所ボックス", {4740, 210, 2610, 300})
          .withFont(theme::kGothic, 11, true)
          .colors(theme::kGold, kNoColor)
          .aligned(Align::Center)
          .hidden());
  add(picture("自宅", {5085, 570, 1920, 1920}, "place_home").hidden());
  add(picture("道具屋", {5085, 570, 1920, 1920}, "place_shop").hidden());
  add(picture("寺院", {5085, 570, 1920, 1920}, "place_temple").hidden());
  add(parchmentText("メッセージボックス", {4860, 2580, 2370, 810}).hidden());
  add(button("寝る", {5085, 3450, 1920, 420}, "寝る").hidden());
  add(button("寄付", {4935, 3450, 2220, 420}, "１００　ＧＯＬＤを寄付").hidden());
  for (size_t i = 0; i < kShop.size(); ++i) {
    const ShopItem& item = kShop[i];
    const int left = 4830 + static_cast<int>(i % 3) * 840;
    const int top = 3450 + static_cast<int>(i / 3) * 1260;
    add(picture(item.picture, {left, top, 750, 750}, kPotions[i].picture)
            .withTip(kPotions[i].shopTip)
            .hidden());
    add(parchmentText(item.count, {left, top + 765, 750, 210}).aligned(Align::Center).hidden());
    add(label(item.priceLabel, {left, top + 975, 750, 210}, kPotions[i].priceTag)
            .colors(theme::kGold, kNoColor)
            .aligned(Align::Center)
            .hidden());
  }
  add(picture("戻るアイコン", {4980, 6000, 750, 750}, "icon_back").spokenAs("出る").hidden());
  add(parchmentText("出る", {5820, 6240, 900, 270}, "出る").hidden());

  on("Image4", [this] { openHome(); });
  on("Image5", [this] { openShop(); });
  on("image8", [this] { openTemple(); });
  on("Image2", [this] { openStatus(); });
  on("Image7", [this] { openCave(); });
  on("Image3", [this] { saveAndQuit(); });
  on("寝る", [this] { sleep(); });
  on("寄付", [this] { pray(); });
  on("戻るアイコン", [this] { leaveHouse(); });
  for (size_t i = 0; i < kShop.size(); ++i) on(kShop[i].picture, [this, i] { buy(i); });
}

void VillageScreen::load() {
  if (!loadGame()) return;
  record_.set(location, locationCode(Location::Village));
  showHeroPanel();
  showGold(kGoldOnOpening);
}

void VillageScreen::showGold(const char* caption) {
  setCaption("お金表示", caption + decimal(record_[gold]));
}

void VillageScreen::enterPlace() {
  setVisible("広場", false);
  for (const Place& place : kPlaces) setEnabled(place.picture, false);
}

void VillageScreen::leavePlace() {
  setVisible("メッセージボックス", false);
  setVisible("場所ボックス", false);
  for (const Place& place : kPlaces) setEnabled(place.picture, true);
  setVisible("広場", true);
}

// Shows the place's picture, its name and the greeting, and the way out.
void VillageScreen::showPlace(const char* place, const std::string& message) {
  setVisible(place, true);
  setCaption("メッセージボックス", message);
  setVisible("メッセージボックス", true);
  setVisible("出る", true);
  setVisible("戻るアイコン", true);
}

void VillageScreen::setShopShown(bool shown) {
  for (const ShopItem& item : kShop) {
    setVisible(item.picture, shown);
    setVisible(item.count, shown);
    setVisible(item.priceLabel, shown);
  }
}

void VillageScreen::openHome() {
  enterPlace();
  showPlace("自宅", "おかえり、もう休むのかい？");
  setCaption("場所ボックス", "自宅");
  setVisible("場所ボックス", true);
  setVisible("寝る", true);
}

void VillageScreen::sleep() {
  setCaption("メッセージボックス", record_.heroName + "のＨＰとＭＰは全回復した！");
  setVisible("寝る", false);
  sleepAtHome(record_);
  setCaption("現在HP表示", decimal(record_[hp]));
  setCaption("現在MP表示", decimal(record_[mp]));
}

void VillageScreen::openShop() {
  enterPlace();
  showPlace("道具屋", "いらっしゃいませ。何を買っていかれますか？");
  setCaption("場所ボックス", "道具屋");
  setVisible("場所ボックス", true);
  for (size_t i = 0; i < kShop.size(); ++i) showPotionCount(i);
  setShopShown(true);
}

void VillageScreen::buy(size_t item) {
  if (!buyPotion(record_, item)) return;
  showPotionCount(item);
  showGold(kGoldAfterPaying);
}

void VillageScreen::showPotionCount(size_t item) {
  setCaption(kShop[item].count, decimal(record_[kPotions[item].countSlot]));
  setSpoken(kShop[item].picture, spokenPotion(item, record_) + "、" + kPotions[item].priceTag);
}

void VillageScreen::openTemple() {
  enterPlace();
  // The temple names no place.
  showPlace("寺院", "おお、" + record_.heroName +
                        "。寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。");
  setVisible("寄付", true);
}

void VillageScreen::pray() {
  if (!donate(record_, app().random())) {
    setCaption("メッセージボックス", "寄付金がたりないようじゃのぉ");
    return;
  }
  setCaption("メッセージボックス", "祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。");
  showGold(kGoldAfterPaying);
}

void VillageScreen::leaveHouse() {
  setShopShown(false);
  setVisible("出る", false);
  setVisible("戻るアイコン", false);
  leavePlace();
  for (const char* name : {"道具屋", "寄付", "寺院", "自宅", "寝る"}) setVisible(name, false);
}

void VillageScreen::openStatus() {
  record_.set(location, locationCode(Location::Village));
  switchScreen(screens::kStatus);
}

void VillageScreen::openCave() {
  switchScreen(screens::kCave);
}

void VillageScreen::saveAndQuit() {
  if (saveGame()) app().endProgram();
}

}  // namespace tv
