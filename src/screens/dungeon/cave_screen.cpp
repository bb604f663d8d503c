#include "screens/dungeon/cave_screen.h"

#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr auto kMessageLines = numberedNames<4>(ControlName{"メッセージ"});
constexpr ControlName kStatus{"Image1"};
constexpr ControlName kSaveAndQuit{"Image2"};
// The pictures and the view that stop reacting while an encounter or a message is pending.
constexpr std::array<ControlName, 3> kPanelControls = {kStatus, kSaveAndQuit, cave::kView};

constexpr Color kViewGrey = Color::rgb24(0x808080);
constexpr Color kLightBlue = Color::rgb24(0x8080FF);
constexpr Color kLightCyan = Color::rgb24(0x80FFFF);
constexpr Color kLightGreen = Color::rgb24(0x80FF80);

}  // namespace

CaveScreen::CaveScreen(App& app) : GameScreen(app, screens::kCave, "精霊の洞窟", 6765, 5790) {
  setBackground(kBlack);
  add(label(ControlName{"洞窟名label"}, {240, 240, 3150, 240}, " 精霊の洞窟")
          .colors(kWhite, kWorkspace));
  // A player who cannot see the view reads it in words by Tab, and hears what each step brought.
  add(label(cave::kView, {240, 600, 3150, 3150})
          .colors(kBlack, kViewGrey)
          .bold()
          .sized()
          .readsOnFocus());
  // Where the hero stands is told as it changes: the player who cannot see the view hears each
  // step taken (and nothing where a wall stops it).
  add(label(cave::kFloorLabel, {3600, 240, 975, 255}, "地下 1 階")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center)
          .announcedWhenChanged());
  add(label(cave::kColumnLabel, {3600, 600, 945, 240}, "X = 0")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center)
          .announcedWhenChanged());
  add(label(cave::kRowLabel, {3600, 960, 945, 240}, "Y = 0")
          .colors(kWhite, kWorkspace)
          .aligned(Align::Center)
          .announcedWhenChanged());
  // The two pictures are read by the captions under them.
  add(picture(kStatus, {3600, 1440, 495, 495}, "icon_status").spokenAs("ステータス"));
  add(label(ControlName{"Label1"}, {3600, 2040, 810, 180}, "ステータス").colors(kWhite, kNoColor));
  add(picture(kSaveAndQuit, {3600, 2400, 495, 495}, "icon_save_quit").spokenAs("保存終了"));
  add(label(ControlName{"Label2"}, {3600, 3000, 720, 180}, "保存終了").colors(kWhite, kNoColor));

  add(rectangle(ControlName{"Shape1"}, {4680, 240, 1815, 2175}, kLightBlue));
  addPortraits({4920, 360, 1305, 1305});
  add(label(hero::kName, {4800, 1800, 1545, 255}).aligned(Align::Center));
  add(label(hero::kSex, {5160, 2160, 855, 180}, "性別 ："));
  add(rectangle(ControlName{"Shape6"}, {4680, 2520, 1815, 375}, kLightCyan));
  // The level grows with the hero: its label sizes itself to its text.
  add(label(ControlName{"レベルlabel"}, {5040, 2640, 585, 180}, "レベル：").sized());
  add(label(hero::kLevel, {5880, 2640, 90, 180}, "0").aligned(Align::Center).sized());
  add(rectangle(ControlName{"Shape2"}, {4680, 3000, 1815, 735}, kLightGreen));
  // HP and MP up to 32767 of 32767: each figure has room for five digits, clear of the slash.
  add(label(ControlName{"HPlabel"}, {4770, 3120, 360, 225}, "ＨＰ："));
  add(label(hero::kHp, {5100, 3120, 600, 240}, "000").aligned(Align::Right));
  add(label(ControlName{"スラッシュ1"}, {5700, 3120, 150, 240}, "/").aligned(Align::Center));
  add(label(hero::kMaxHp, {5850, 3120, 600, 240}, "000"));
  add(label(ControlName{"MPlabel"}, {4770, 3480, 390, 180}, "ＭＰ："));
  add(label(hero::kMp, {5100, 3480, 600, 240}, "000").aligned(Align::Right));
  add(label(ControlName{"スラッシュ2"}, {5700, 3480, 150, 240}, "/").aligned(Align::Center));
  add(label(hero::kMaxMp, {5850, 3480, 600, 240}, "000"));

  add(label(ControlName{"メッセージボックス"}, {240, 3960, 6255, 1455})
          .colors(kNoColor, kButtonShadow));
  for (int i = 0; i < 4; ++i) {
    add(label(kMessageLines[i], {360, 4080 + 240 * i, 6015, 255})
            .colors(kWhite, kNoColor)
            .withFont(theme::kGothic, 11.25, true)
            .announcedWhenChanged());
  }
  for (const ControlName& name :
       {cave::kBossButton, cave::kEndMessageButton, cave::kEncounterButton}) {
    add(button(name, {5280, 4920, 1095, 375}, "決定").hidden());
  }

  on(cave::kEncounterButton, [this] { leaveFor(screens::kBattle); });
  on(cave::kBossButton, [this] {
    startTrialBattle(cave_);
    present();
    leaveFor(screens::kBattle);
  });
  on(cave::kEndMessageButton, [this] {
    closeMessage(cave_);
    present();
  });
  on(kStatus, [this] { leaveFor(screens::kStatus); });
  on(kSaveAndQuit, [this] { saveAndQuit(); });
}

void CaveScreen::load() {
  // Full-width glyphs of the fixed-pitch font keep the five columns of the view aligned.
  Font& viewFont = control(cave::kView).font;
  viewFont.family = theme::kMincho;
  viewFont.points = 30;
  if (!loadGame()) return;
  cave_ = enterCave(record_);
  showHeroPanel();
  setKeyPreview(true);
  present();
}

// The Shift state plays no part: only the key itself moves the hero.
void CaveScreen::keyDown(int keyCode, int) {
  if (takeKey(cave_, record_, keyCode)) {
    actOnStep();
    return;
  }
  present();
  app().dialogs().message("カーソルキーで移動します", [this] { actOnStep(); });
}

void CaveScreen::actOnStep() {
  const CaveStep step = actOnCell(cave_, record_, app().random());
  present();
  if (!cave_.heard.empty()) remark(cave::kView, cave_.heard);
  // The lines the step left are its own, even where the last step said the same.
  for (size_t line = 0; line < cave_.messages.size(); ++line) {
    if (!cave_.messages[line].empty()) say(kMessageLines[line], cave_.messages[line]);
  }
  switch (step.question) {
    case CaveStep::Question::ClimbUp:
      // The record is saved as it stands before the hero steps onto the stairs and is asked,
      // the position slots unchanged.
      if (!saveGame()) return;
      stepOntoUpStairs(cave_);
      present();
      app().dialogs().ask("町に戻る前に内容保存をお勧めします！階段をのぼりますか？",
                          [this](bool yes) { climbUpOrStay(yes); });
      break;
    case CaveStep::Question::ClimbDown:
      app().dialogs().ask("階段をくだりますか？", [this](bool yes) {
        descendStairs(cave_, yes);
        present();
      });
      break;
    case CaveStep::Question::None:
      break;
  }
}

void CaveScreen::climbUpOrStay(bool climb) {
  climbStairs(cave_, climb);
  present();
  if (climbedOut(cave_)) {
    // The village opens and sets its location itself.
    leaveForVillage(cave_, record_);
    switchScreen(screens::kVillage);
  }
}

void CaveScreen::present() {
  for (size_t line = 0; line < cave_.messages.size(); ++line) {
    setCaption(kMessageLines[line], cave_.messages[line]);
  }
  setCaption(cave::kView, caveView(cave_));
  setSpoken(cave::kView, caveWords(cave_));
  setCaption(cave::kFloorLabel, "地下 " + decimal(cave_.floor) + " 階");
  setCaption(cave::kColumnLabel, "X = " + decimal(cave_.shownX));
  setCaption(cave::kRowLabel, "Y = " + decimal(cave_.shownY));
  for (const ControlName& name : kPanelControls) setEnabled(name, cave_.panelOpen);
  setVisible(cave::kEncounterButton, cave_.encounterShown);
  setVisible(cave::kBossButton, cave_.bossShown);
  setVisible(cave::kEndMessageButton, cave_.endMessageShown);
}

void CaveScreen::leaveFor(const char* next) {
  recordPosition(cave_, record_);
  switchScreen(next);
}

void CaveScreen::saveAndQuit() {
  recordPosition(cave_, record_);
  if (saveGame()) app().endProgram();
}

}  // namespace tv
