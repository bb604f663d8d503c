// The hero's attacks: on one chosen monster, or on every monster at once.
#include <cmath>

#include "game/element_advantage.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::ResolveTargetAttack(int k) {
  ClearBattleMessages();
  setMessage(1, record_.heroName + "は" + monsterName(k) + "に攻撃！");
  roll = app().random().roll(6);
  int damage = record_[swordAttack] + roll + record_[spiritAttack] + skillBonus - monsterDefence(k);
  if (beatsInTargetAttack(skillElement, monsterElement(k))) {
    damage = static_cast<int>(std::floor(damage * 1.4));
  }
  // Even a blow the armour stops does a little.
  if (damage < 1) damage = roll / 3;
  damage = clampToSlot(damage + overbreak);
  setMessage(2, monsterName(k) + "に" + decimal(damage) + "ダメージを与えた");
  monsterHp(k) = clampToSlot(monsterHp(k) - damage);
  clearPendingSkill();
  if (monsterHp(k) < 1) {
    setMessage(3, monsterName(k) + "は死んだ・・・");
    monsterAlive(k) = 0;
    countKill(k);
  }
  setVisible("ボタンキャンセル", false);
  HideDeadMonsters();
  for (const char* target : battle::kTargetButtons) setVisible(target, false);
  if (anyMonsterAlive()) {
    // The gauge is spent; a killing blow on the last monster keeps it for nothing.
    overbreak = 0;
    showOverbreak();
    showNext("防御へ");
  } else {
    showNext("戦闘終了ボタン");
  }
}

void BattleScreen::ResolveAllOutAttack() {
  ClearBattleMessages();
  for (const char* target : battle::kTargetButtons) setVisible(target, false);
  // Monsters that fall stay in place until every monster has been hit, so the lines count them.
  std::array<bool, 3> fell{};
  int line = 1;
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) != 1) continue;
    roll = app().random().roll(6);
    int damage = record_[magic] + roll + skillBonus;
    if (beatsInAllOutAttack(skillElement, monsterElement(k))) {
      damage = static_cast<int>(std::floor(damage * 1.2));
    }
    damage = clampToSlot(damage);
    setMessage(line++, monsterName(k) + "に、" + decimal(damage) + "ダメージ！");
    monsterHp(k) = clampToSlot(monsterHp(k) - damage);
    if (monsterHp(k) < 1) {
      countKill(k);
      fell[k - 1] = true;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (fell[k - 1]) monsterAlive(k) = 0;
  }
  clearPendingSkill();
  HideDeadMonsters();
  showNext(anyMonsterAlive() ? "防御へ" : "戦闘終了ボタン");
}

void BattleScreen::ボタンキャンセル_Click() {
  ClearBattleMessages();
  setMessage(1, "どうしますか？");
  EnableCommands();
  for (int k = 0; k < 3; ++k) {
    setVisible(battle::kTargetButtons[k], false);
    setVisible(battle::kPersuadeButtons[k], false);
  }
  setVisible("ボタンキャンセル", false);
  showPendingSkill();
}

void BattleScreen::clearPendingSkill() {
  skillBonus = 0;
  skillElement.clear();
  skillFired = 0;
}

void BattleScreen::countKill(int k) {
  expWon = clampToSlot(expWon + monsterExp(k));
  goldWon = clampToSlot(goldWon + monsterGold(k));
}

}  // namespace tv
