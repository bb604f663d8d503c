#include "screens/dungeon/cave_screen.h"

#include "game/location.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr const char* kMessageLines[] = {"メッセージ1", "メッセージ2", "メッセージ3",
                                         "メッセージ4"};
// The pictures and the view that stop reacting while an encounter or a message is pending.
constexpr const char* kPanelControls[] = {"Image1", "Image2", cave::kView};

constexpr Color kViewGrey = Color::rgb24(0x808080);
constexpr Color kLightBlue = Color::rgb24(0x8080FF);
constexpr Color kLightCyan = Color::rgb24(0x80FFFF);
constexpr Color kLightGreen = Color::rgb24(0x80FF80);

// One time in 50 on every step, one time in 3 behind a door just opened.
constexpr int kEncounterOdds = 50;
constexpr int kDoorEncounterOdds = 3;

}  // namespace

CaveScreen::CaveScreen(App& app) : GameScreen(app, screens::kCave, "精霊の洞窟", 6765, 5790) {
  setBackground(kBlack);
  add(label("洞窟名label", {240, 240, 3150, 240}, " 精霊の洞窟").colors(kWhite, kWorkspace));
  add(label(cave::kView, {240, 600, 3150, 3150}).colors(kBlack, kViewGrey).bold().sized());
  add(label(cave::kFloorLabel, {3600, 240, 975, 255}, "地下 1 階")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center));
  add(label(cave::kColumnLabel, {3600, 600, 945, 240}, "X = 0")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center));
  add(label(cave::kRowLabel, {3600, 960, 945, 240}, "Y = 0")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center));
  add(picture("Image1", {3600, 1440, 495, 495}, "icon_status"));
  add(label("Label1", {3600, 2040, 810, 180}, "ステータス").colors(kWhite, kNoColor));
  add(picture("Image2", {3600, 2400, 495, 495}, "icon_save_quit"));
  add(label("Label2", {3600, 3000, 720, 180}, "保存終了").colors(kWhite, kNoColor));

  add(rectangle("Shape1", {4680, 240, 1815, 2175}, kLightBlue));
  addPortraits({4920, 360, 1305, 1305});
  add(label("名前", {4800, 1800, 1545, 255}).aligned(Align::Center));
  add(label("性別", {5160, 2160, 855, 180}, "性別 ："));
  add(rectangle("Shape6", {4680, 2520, 1815, 375}, kLightCyan));
  // The level grows with the hero: its label sizes itself to its text.
  add(label("レベルlabel", {5040, 2640, 585, 180}, "レベル：").sized());
  add(label("レベル", {5880, 2640, 90, 180}, "0").aligned(Align::Center).sized());
  add(rectangle("Shape2", {4680, 3000, 1815, 735}, kLightGreen));
  // HP and MP up to 32767 of 32767: each figure has room for five digits, clear of the slash.
  add(label("HPlabel", {4770, 3120, 360, 225}, "ＨＰ："));
  add(label("現在HP表示", {5100, 3120, 600, 240}, "000").aligned(Align::Right));
  add(label("スラッシュ1", {5700, 3120, 150, 240}, "/").aligned(Align::Center));
  add(label("最大HP表示", {5850, 3120, 600, 240}, "000"));
  add(label("MPlabel", {4770, 3480, 390, 180}, "ＭＰ："));
  add(label("現在MP表示", {5100, 3480, 600, 240}, "000").aligned(Align::Right));
  add(label("スラッシュ2", {5700, 3480, 150, 240}, "/").aligned(Align::Center));
  add(label("最大MP表示", {5850, 3480, 600, 240}, "000"));

  add(label("メッセージボックス", {240, 3960, 6255, 1455}).colors(kNoColor, kButtonShadow));
  for (int i = 0; i < 4; ++i) {
    add(label(kMessageLines[i], {360, 4080 + 240 * i, 6015, 255})
            .colors(kWhite, kNoColor)
            .withFont(theme::kGothic, 11.25, true));
  }
  for (const char* name : {cave::kBossButton, cave::kEndMessageButton, cave::kEncounterButton}) {
    add(button(name, {5280, 4920, 1095, 375}, "決定").hidden());
  }

  on(cave::kEncounterButton, [this] { 決定ボタン_Click(); });
  on(cave::kBossButton, [this] { ボス戦闘へ_Click(); });
  on(cave::kEndMessageButton, [this] { メッセージ終了_Click(); });
  on("Image1", [this] { Image1_Click(); });
  on("Image2", [this] { Image2_Click(); });
}

void CaveScreen::Form_Load() {
  // Full-width glyphs of the fixed-pitch font keep the five columns of the view aligned.
  Font& viewFont = control(cave::kView).font;
  viewFont.family = theme::kMincho;
  viewFont.points = 30;
  if (!LoadGame()) return;
  初期設定();
  setCaption(cave::kColumnLabel, "X = " + decimal(record_[posX]));
  if (cave::isFloor(currentFloor_)) {
    setCaption(cave::kRowLabel,
               "Y = " + decimal(record_[posY] - cave::kFloorHeight * (currentFloor_ - 1)));
  }
  ShowFloor();
  showHeroPanel();
  setKeyPreview(true);
  ShowView();
}

void CaveScreen::初期設定() {
  grid_ = cave::CaveGrid::level();
  record_.set(location, locationCode(Location::Cave));
  heroCol_ = clampToSlot(record_[posX] + 2);
  heroRow_ = clampToSlot(record_[posY] + 2);
  nextCol_ = heroCol_;
  nextRow_ = heroRow_;
  currentFloor_ = static_cast<int16_t>(record_[floor]);
}

void CaveScreen::SetMessage(int line, std::string text) {
  setCaption(kMessageLines[line - 1], std::move(text));
}

void CaveScreen::ClearCaveMessages() {
  for (const char* line : kMessageLines) setCaption(line, {});
}

void CaveScreen::DisableCaveControls() {
  for (const char* name : kPanelControls) setEnabled(name, false);
}

void CaveScreen::EnableCaveControls() {
  for (const char* name : kPanelControls) setEnabled(name, true);
}

void CaveScreen::RollEncounter() {
  const int encounterRoll = app().random().roll(kEncounterOdds);
  if (encounterRoll == 1) MeetMonster(kMessageLines[0]);
}

// Line 1 already says the door opened, so the encounter goes on line 2.
void CaveScreen::RollDoorEncounter() {
  const int encounterRoll = app().random().roll(kDoorEncounterOdds);
  if (encounterRoll == 1) MeetMonster(kMessageLines[1]);
}

void CaveScreen::MeetMonster(const char* line) {
  setCaption(line, "モンスターと遭遇した！");
  DisableCaveControls();
  setVisible(cave::kEncounterButton, true);
}

// The battle, the status screen and the next visit put the hero back on the tentative cell.
void CaveScreen::RecordCavePosition() {
  record_.set(location, locationCode(Location::Cave));
  record_.set(floor, currentFloor_);
  record_.set(posX, nextCol_ - 2);
  record_.set(posY, nextRow_ - 2);
}

void CaveScreen::LeaveCave(const char* next) {
  RecordCavePosition();
  SwitchScreen(next);
}

// Out of the cave by the up staircase of floor 1: the village opens and sets location 1 itself,
// and the next visit starts on that staircase.
void CaveScreen::LeaveForVillage() {
  currentFloor_ = 1;
  record_.set(floor, 1);
  record_.set(posX, 0);
  record_.set(posY, 0);
  SwitchScreen(screens::kVillage);
}

void CaveScreen::決定ボタン_Click() {
  LeaveCave(screens::kBattle);
}

void CaveScreen::ボス戦闘へ_Click() {
  ClearCaveMessages();
  setVisible(cave::kBossButton, false);
  LeaveCave(screens::kBattle);
}

void CaveScreen::メッセージ終了_Click() {
  ClearCaveMessages();
  EnableCaveControls();
  setVisible(cave::kEndMessageButton, false);
}

void CaveScreen::Image1_Click() {
  LeaveCave(screens::kStatus);
}

void CaveScreen::Image2_Click() {
  RecordCavePosition();
  if (SaveGame()) app().endProgram();
}

}  // namespace tv
