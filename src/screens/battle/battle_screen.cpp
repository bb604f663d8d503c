// The battle screen's events: each runs a command of the battle and shows what it left.
#include "screens/battle/battle_screen.h"

#include "game/potions.h"
#include "screens/ability_icons.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/potion_icons.h"
#include "screens/monster_looks.h"
#include "screens/place_screens.h"
#include "screens/screen_names.h"
#include "screens/spoken_potion.h"
#include "ui/app.h"

namespace tv {

using namespace battle;

namespace {

// "ドロップエリア1、火": the area's number and the icon dropped on it, or 空き while it is empty.
// Every name an area can have is written once: [k - 1][0] empty, [k - 1][1 + i] holding the i-th
// icon, [k - 1][1 + kAbilityIcons.size()] holding another control.
using DropAreaNames = std::array<std::array<std::string, kAbilityIcons.size() + 2>, 3>;

const DropAreaNames& dropAreaNames() {
  static const DropAreaNames names = [] {
    DropAreaNames all;
    for (int k = 1; k <= 3; ++k) {
      const std::string area = "ドロップエリア" + decimal(k) + "、";
      auto& row = all[static_cast<size_t>(k - 1)];
      row.front() = area + "空き";
      for (size_t i = 0; i < kAbilityIcons.size(); ++i)
        row[1 + i] = area + std::string(kAbilityIcons[i].control.view());
      row.back() = area;
    }
    return all;
  }();
  return names;
}

// Where a monster stands, for the names a screen reader tells them apart by.
constexpr const char* kPositions[] = {"左の", "中央の", "右の"};

const std::string& spokenDropArea(const Battle& battle, int k) {
  const auto& row = dropAreaNames()[static_cast<size_t>(k - 1)];
  if (!battle.wordFilled[k - 1]) return row.front();
  const AbilityIcon* icon = abilityIcon(IconCode{battle.word[k - 1]});
  return icon ? row[1 + static_cast<size_t>(icon - kAbilityIcons.data())] : row.back();
}

}  // namespace

void BattleScreen::load() {
  if (!loadGame()) return;
  showHeroPanel();
  battle_ = openBattle(record_, app().random());
  placeMonsters();
  present();
}

void BattleScreen::connectHandlers() {
  // Every command of the battle is followed by showing the battle.
  auto command = [this](const ControlName& control, auto act) {
    on(control, [this, act] {
      act();
      present();
    });
  };
  command(kAttack, [this] { chooseAttackTarget(battle_); });
  command(kSkillAttack, [this] { chooseAttackTarget(battle_); });
  command(kCharge, [this] { chargeOverbreak(battle_, record_, app().random()); });
  command(kItemCommand, [this] { openPotions(battle_); });
  command(kPersuade, [this] { choosePersuasionTarget(battle_); });
  command(kFlee, [this] { tryToFlee(battle_, record_, app().random()); });
  for (int k = 1; k <= 3; ++k) {
    command(kTargetButtons[k - 1],
            [this, k] { attackMonster(battle_, record_, k, app().random()); });
    command(kPersuadeButtons[k - 1], [this, k] { persuade(battle_, record_, k, app().random()); });
  }
  command(kCancelChoice, [this] { cancelChoice(battle_); });
  command(kPotionCancel, [this] { closePotions(battle_); });
  for (size_t i = 0; i < kPotionIcons.size(); ++i) {
    command(kPotionIcons[i].control,
            [this, i] { drinkPotion(battle_, record_, static_cast<int>(i), app().random()); });
  }
  command(kToDefence, [this] { monstersAttack(battle_, record_, app().random()); });
  command(kDefenceEnd, [this] { endMonstersTurn(battle_, record_); });
  command(kAllOutAttack, [this] { allOutAttack(battle_, record_, app().random()); });
  command(kPersuasionEnd, [this] { endPersuasion(battle_); });
  command(kPotionEnd, [this] { closePotions(battle_); });
  command(kFireSkill, [this] { fireSkill(battle_, record_); });
  on(kVictory, [this] {
    payVictory(battle_, record_, app().random());
    showHeroPanel();
    present();
    if (!saveGame()) return;
    victorySaved(battle_);
    present();
  });
  on(kFled, [this] { leave(); });
  on(kLeave, [this] { leave(); });
  on(kGiveUp, [this] { giveUp(); });
}

void BattleScreen::dropped(std::string_view target, std::string_view source) {
  for (int k = 1; k <= 3; ++k) {
    if (target == kDropAreas[k - 1]) dropIcon(battle_, k, iconCodeOf(source));
  }
  present();
}

void BattleScreen::placeMonsters() {
  for (int k = 1; k <= 3; ++k) {
    const Monster& monster = battle_.monster(k);
    if (!monster.alive) continue;
    // The monster takes its template's picture and size, standing on the bottom of its box.
    const Control& look = control(monsterLook(monster.type).templateControl);
    Control& spot = control(kMonsterPictures[k - 1]);
    spot.spoken = kPositions[k - 1] + monster.name;
    spot.picture = look.picture;
    spot.rect.width = look.rect.width;
    spot.rect.height = look.rect.height;
    spot.rect.left = kMonsterBoxLeft[k - 1] + (kMonsterBoxWidth[k - 1] - look.rect.width) / 2;
    spot.rect.top = kMonsterBoxTop + kMonsterBoxHeight - look.rect.height;
  }
  if (!battle_.canFlee) setVisible(kFlee, false);
}

void BattleScreen::present() {
  const BattlePhase& phase = battle_.phase;
  for (size_t line = 0; line < kMessageLines.size(); ++line) {
    setCaption(kMessageLines[line], battle_.messages[line]);
  }
  // Each drop area shows the icon the word holds there, or nothing while it is empty.
  for (int k = 1; k <= 3; ++k) {
    control(kDropAreas[k - 1])
        .picture.assign(battle_.wordFilled[k - 1] ? iconPicture(IconCode{battle_.word[k - 1]})
                                                  : "");
    setSpoken(kDropAreas[k - 1], spokenDropArea(battle_, k));
  }
  setVisible(kFireSkill, battle_.wordComplete());
  setCommandsEnabled(phase.commandsOpen);

  for (int k = 1; k <= 3; ++k) {
    const Monster& monster = battle_.monster(k);
    setVisible(kMonsterPictures[k - 1], monster.alive);
    const bool target = monster.alive && phase.choice == BattleChoice::Target;
    const bool persuaded = monster.alive && phase.choice == BattleChoice::Persuasion;
    // The buttons show the name and are read with the monster's place: three slimes differ.
    const std::string& spoken = control(kMonsterPictures[k - 1]).spoken;
    if (target) {
      setCaption(kTargetButtons[k - 1], monster.name);
      setSpoken(kTargetButtons[k - 1], spoken);
    }
    if (persuaded) {
      setCaption(kPersuadeButtons[k - 1], monster.name);
      setSpoken(kPersuadeButtons[k - 1], spoken);
    }
    setVisible(kTargetButtons[k - 1], target);
    setVisible(kPersuadeButtons[k - 1], persuaded);
  }
  setVisible(kCancelChoice,
             phase.choice == BattleChoice::Target || phase.choice == BattleChoice::Persuasion);
  if (phase.choice == BattleChoice::Potion) {
    for (size_t i = 0; i < kPotions.size(); ++i) {
      setCaption(kPotionIcons[i].countLabel, decimal(record_[kPotions[i].countSlot]));
      setSpoken(kPotionIcons[i].control, spokenPotion(i, record_));
    }
  }
  setPotionPanelVisible(phase.choice == BattleChoice::Potion);

  for (const NextButton& button : kNextButtons) setVisible(button.name, phase.next == button.step);
  setVisible(kGameOver, phase.defeated);
  setVisible(kGiveUp, phase.defeated);

  setCaption(kOverbreak, decimal(battle_.overbreak));
  setCaption(hero::kHp, decimal(record_[slot::hp]));
  setCaption(hero::kMp, decimal(record_[slot::mp]));
}

void BattleScreen::setCommandsEnabled(bool enabled) {
  for (const auto& icon : kAbilityIcons) setEnabled(icon.control, enabled);
  for (const ControlName& command : kCommandPictures) setEnabled(command, enabled);
}

void BattleScreen::setPotionPanelVisible(bool visible) {
  setVisible(kPotionPanel, visible);
  setVisible(kPotionTitle, visible);
  for (const PotionIcon& icon : kPotionIcons) {
    setVisible(icon.control, visible);
    setVisible(icon.countLabel, visible);
  }
  setVisible(kPotionCancel, visible);
}

void BattleScreen::leave() {
  if (const auto place = leaveBattle(record_)) {
    switchScreen(screenOf(*place));
    return;
  }
  // Nowhere to go back to: save and close.
  if (saveGame()) app().close(*this);
}

void BattleScreen::giveUp() {
  // Nothing is saved: the cave's save from before the battle stands.
  app().close(*this);
  app().open(screens::kTitle);
}

}  // namespace tv
