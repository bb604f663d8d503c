// The battle screen's controls, at their designed places.
#include "screens/ability_icons.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/potion_icons.h"
#include "screens/monster_looks.h"
#include "screens/screen_names.h"
#include "screens/spoken_potion.h"
#include "screens/theme.h"

namespace tv {

namespace {

using namespace battle;

constexpr int kIconSize = 495;
constexpr Color kInk = theme::kNight;

Control title(const ControlName& name, Rect rect, std::string caption) {
  return label(name, rect, std::move(caption)).colors(theme::kGold, kNoColor).bold();
}

Control panelText(const ControlName& name, Rect rect, std::string caption = {}) {
  return label(name, rect, std::move(caption)).colors(theme::kParchment, kNoColor);
}

}  // namespace

BattleScreen::BattleScreen(App& app)
    : GameScreen(app, screens::kBattle, screens::kBattle, 9450, 8280) {
  setBackground(theme::kNight);
  addBattlefield();
  addDragArea();
  addCommandArea();
  addMessageArea();
  addHeroPanel();
  addFlowButtons();
  addPotionPanel();
  add(picture(kGameOver, {2400, 840, 4500, 4500}, "game_over").hidden());
  connectHandlers();
}

void BattleScreen::addBattlefield() {
  add(picture(ControlName{"戦闘背景"}, {225, 120, 9000, 3750}, "battle_backdrop"));
  // Each kind's template only lends its picture, at the picture's designed size.
  for (const MonsterLook& look : kMonsterLooks) {
    add(picture(look.templateControl,
                {0, 0, look.widthPx * kTwipsPerPixel, look.heightPx * kTwipsPerPixel}, look.picture)
            .hidden());
  }
  for (int k = 0; k < 3; ++k) {
    add(picture(kMonsterPictures[k],
                {kMonsterBoxLeft[k], kMonsterBoxTop, kMonsterBoxWidth[k], kMonsterBoxHeight})
            .hidden());
  }
}

void BattleScreen::addDragArea() {
  add(rectangle(ControlName{"Shape1"}, {360, 4200, 6855, 1455}, theme::kDusk));
  add(title(ControlName{"Label3"}, {480, 4320, 6615, 255}, "ユーザードラッグエリア"));
  add(rectangle(ControlName{"Shape2"}, {600, 4560, 3375, 975}, theme::kNight));
  add(title(ControlName{"Label1"}, {720, 4680, 3135, 180}, "スキルコマンド"));
  add(rectangle(ControlName{"Shape3"}, {4200, 4560, 2775, 975}, theme::kNight));
  add(title(ControlName{"Label2"}, {4320, 4680, 2535, 255}, "エレメント"));
  // The five abilities, then after a gap the four elements, each named by its tip and read so.
  constexpr int kIconLeft[] = {840, 1440, 2040, 2640, 3240, 4440, 5040, 5640, 6240};
  for (size_t i = 0; i < kAbilityIcons.size(); ++i) {
    add(picture(kAbilityIcons[i].control, {kIconLeft[i], 4920, kIconSize, kIconSize},
                kAbilityIcons[i].picture)
            .dragSource()
            .withTip(std::string(kAbilityIcons[i].control.view()))
            .spokenAs(std::string(kAbilityIcons[i].control.view())));
  }
}

void BattleScreen::addCommandArea() {
  add(rectangle(ControlName{"Shape4"}, {360, 5760, 2775, 975}, theme::kDusk));
  add(title(ControlName{"Label4"}, {720, 5880, 2175, 255}, "ユーザードロップエリア"));
  for (int k = 0; k < 3; ++k) {
    add(picture(kDropAreas[k], {720 + 840 * k, 6120, kIconSize, kIconSize})
            .colors(kNoColor, theme::kNight)
            .dropArea());
  }

  add(rectangle(ControlName{"Shape5"}, {3360, 5760, 3855, 975}, theme::kDusk));
  add(title(ControlName{"Label5"}, {3480, 5880, 3735, 255}, "特殊コマンドエリア"));
  const char* pictures[] = {"command_attack", "command_charge", "command_item", "command_persuade",
                            "command_flee"};
  // Each command is named by what it does, in its tip, and read so.
  const ControlName names[] = {kAttack, kCharge, kItemCommand, kPersuade, kFlee};
  for (int i = 0; i < 5; ++i) {
    Control command = picture(names[i], {3840 + 600 * i, 6120, kIconSize, kIconSize}, pictures[i])
                          .withTip(std::string(names[i].view()))
                          .spokenAs(std::string(names[i].view()));
    // When the commands open again, the keyboard is back on the plain attack.
    if (i == 0) command.takesLostFocus();
    add(std::move(command));
  }
}

void BattleScreen::addMessageArea() {
  add(label(ControlName{"Label8"}, {360, 6840, 5175, 1215}).colors(kInk, theme::kParchment));
  for (int line = 0; line < 4; ++line) {
    add(label(kMessageLines[line], {480, 6960 + 240 * line, 4935, 255})
            .colors(kInk, kNoColor)
            .announcedWhenChanged());
  }
  add(rectangle(ControlName{"Shape9"}, {5640, 6840, 1575, 975}, theme::kDusk));
  add(title(ControlName{"Label6"}, {5760, 6960, 1320, 180}, "オーバーブレイク").sized());
  add(panelText(kOverbreak, {6120, 7320, 615, 255}, "0").bold().aligned(Align::Center));
}

void BattleScreen::addHeroPanel() {
  add(rectangle(ControlName{"Shape6"}, {7320, 4320, 1815, 2175}, theme::kDusk));
  addPortraits({7560, 4440, 1305, 1305});
  add(panelText(hero::kName, {7440, 5880, 1545, 255}).aligned(Align::Center));
  add(panelText(hero::kSex, {7800, 6240, 855, 180}).sized());
  add(rectangle(ControlName{"Shape7"}, {7320, 6600, 1815, 375}, theme::kDusk));
  add(panelText(ControlName{"レベルlabel"}, {7680, 6720, 585, 180}, "レベル：").sized());
  add(panelText(hero::kLevel, {8520, 6720, 90, 180}).sized());
  add(rectangle(ControlName{"Shape8"}, {7320, 7080, 1815, 735}, theme::kDusk));
  const ControlName rows[2][4] = {
      {ControlName{"HPlabel"}, hero::kHp, ControlName{"スラッシュ1"}, hero::kMaxHp},
      {ControlName{"MPlabel"}, hero::kMp, ControlName{"スラッシュ2"}, hero::kMaxMp}};
  const char* captions[2] = {"ＨＰ：", "ＭＰ："};
  // HP and MP up to 32767 of 32767: each figure has room for five digits, clear of the slash.
  for (int row = 0; row < 2; ++row) {
    const int top = 7200 + 360 * row;
    add(panelText(rows[row][0], {7410, top, row == 0 ? 360 : 390, row == 0 ? 225 : 180},
                  captions[row])
            .sized());
    add(panelText(rows[row][1], {7740, top, 600, 240}).aligned(Align::Right));
    add(panelText(rows[row][2], {8340, top, 150, 240}, "/").aligned(Align::Center));
    add(panelText(rows[row][3], {8490, top, 600, 240}));
  }
}

void BattleScreen::addFlowButtons() {
  // The target and persuasion buttons take the monsters' names as captions, so they are wide
  // enough for the longest name, centred on their designed places under the three positions.
  constexpr int kNameButtonWidth = 1800;
  constexpr int kDesignedCentres[] = {2040 + 547, 4080 + 547, 6120 + 547};
  // The keyboard goes to the first choice that opens, and Escape cancels a choice.
  for (int k = 0; k < 3; ++k) {
    add(button(kTargetButtons[k],
               {kDesignedCentres[k] - kNameButtonWidth / 2, 3600, kNameButtonWidth, 495}, "")
            .takesLostFocus()
            .takesFocusWhenShown()
            .hidden());
  }
  for (int k = 0; k < 3; ++k) {
    add(button(kPersuadeButtons[k],
               {kDesignedCentres[k] - kNameButtonWidth / 2, 3600, kNameButtonWidth, 495}, "")
            .takesLostFocus()
            .hidden());
  }
  add(button(kCancelChoice, {7920, 3600, 1095, 495}, "キャンセル").pressedByEscape().hidden());
  add(button(kPotionCancel, {7920, 3600, 1095, 495}, "キャンセル").pressedByEscape().hidden());

  // One place for every 次へ, at the foot of the message panel beside line 4, so that the third
  // monster's attack on line 3 is never covered.
  constexpr Rect kNextPlace{4320, 7680, 1095, 375};
  for (const NextButton& next : kNextButtons) {
    add(button(next.name, kNextPlace, "次へ").takesLostFocus().hidden());
  }
  // The fire button lies over a pending skill's 次へ, which stays the way on if the new word
  // means nothing.
  // スキル発動 and the targets take the keyboard as they show: the player composing a skill by ear
  // hears it is ready, and then whom it may strike.
  add(button(kFireSkill, kNextPlace, "スキル発動").takesLostFocus().takesFocusWhenShown().hidden());
  add(button(kGiveUp, kNextPlace, "終了").takesLostFocus().hidden());
}

void BattleScreen::addPotionPanel() {
  add(rectangle(kPotionPanel, {2640, 2040, 3975, 1215}, theme::kDusk).hidden());
  add(title(kPotionTitle, {2760, 2160, 3735, 255}, "使用アイテム").hidden());
  for (size_t i = 0; i < kPotionIcons.size(); ++i) {
    const int left = 2880 + 600 * static_cast<int>(i);
    add(picture(kPotionIcons[i].control, {left, 2400, kIconSize, kIconSize}, kPotions[i].picture)
            .withTip(kPotions[i].name)
            .takesLostFocus()
            .hidden());
    // A count of five digits is wider than its icon: the label spans the icon's whole column.
    add(panelText(kPotionIcons[i].countLabel, {left - 52, 2880, 600, 255})
            .aligned(Align::Center)
            .hidden());
  }
}

}  // namespace tv
