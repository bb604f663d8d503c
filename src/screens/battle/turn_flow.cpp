// The turn: the normal attack's target choice, the monsters' turn and its end.
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::普通攻撃_Click() {
  BeginTargetChoice();
}

void BattleScreen::BeginTargetChoice() {
  ClearBattleMessages();
  DisableCommands();
  // A pending skill's 次へ leads here too; any other 次へ left over goes.
  hideNextButtons("スキル攻撃");
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) != 1) continue;
    setCaption(battle::kTargetButtons[k - 1], monsterName(k));
    setVisible(battle::kTargetButtons[k - 1], true);
  }
  setVisible("ボタンキャンセル", true);
  setMessage(1, "攻撃対象を選択してください");
}

void BattleScreen::防御へ_Click() {
  ClearBattleMessages();
  // A skill still waiting loses its 次へ with the turn; its bonus and element stay for the next
  // attack.
  skillFired = 0;
  const int guard = record_[shieldDefence] + record_[spiritDefence];
  int line = 1;
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) != 1) continue;
    app().random().reseed();
    roll = app().random().roll(6);
    int damage = monsterAttack(k) + roll - guard;
    if (damage < 1) damage = roll / 3;
    roll = app().random().roll(10);
    if (roll == 1) {
      setMessage(line, record_.heroName + "は" + monsterName(k) + "の攻撃をかわした");
    } else {
      setMessage(line, monsterName(k) + "の" + monsterAttackName(k) + "で、" + decimal(damage) +
                           "のダメージをうけた");
      record_.add(hp, -damage);
    }
    ++line;
  }
  if (record_[hp] < 1) record_.set(hp, 0);
  setCaption("現在HP表示", decimal(record_[hp]));
  showNext("防御終了");
}

void BattleScreen::防御終了_Click() {
  ClearBattleMessages();
  setVisible("防御終了", false);
  if (record_[hp] >= 1) {
    setMessage(1, "どうしますか？");
    EnableCommands();
    return;
  }
  setMessage(1, record_.heroName + "はこの世を去りました・・・");
  setVisible("ゲームオーバー", true);
  DisableCommands();
  setVisible("終了", true);
}

void BattleScreen::HideDeadMonsters() {
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) == 0) setVisible(battle::kMonsterPictures[k - 1], false);
  }
}

bool BattleScreen::anyMonsterAlive() const {
  return monsterAlive(1) == 1 || monsterAlive(2) == 1 || monsterAlive(3) == 1;
}

void BattleScreen::hideNextButtons(std::string_view keep) {
  for (const char* name : battle::kNextButtons) {
    if (name != keep) setVisible(name, false);
  }
}

void BattleScreen::showNext(std::string_view button) {
  hideNextButtons();
  setVisible(button, true);
}

void BattleScreen::showPendingSkill() {
  setVisible("スキル攻撃", skillFired == 1);
}

}  // namespace tv
