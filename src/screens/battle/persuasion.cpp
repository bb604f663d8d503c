// Persuading a monster: its spirit body replaces the one the hero held.
#include "game/monsters.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::説得_Click() {
  ClearBattleMessages();
  DisableCommands();
  hideNextButtons();
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) != 1) continue;
    setCaption(battle::kPersuadeButtons[k - 1], monsterName(k));
    setVisible(battle::kPersuadeButtons[k - 1], true);
  }
  setVisible("ボタンキャンセル", true);
  setMessage(1, "説得対象を選択してください");
}

void BattleScreen::persuade(int k) {
  ClearBattleMessages();
  for (const char* button : battle::kPersuadeButtons) setVisible(button, false);
  setVisible("ボタンキャンセル", false);
  setVisible("アイテムキャンセル", false);
  roll = app().random().roll(6);
  // The charm of the spirit body held before this attempt counts.
  persuadeScore = clampToSlot(record_[spiritCharm] + record_[charm] + roll - monsterResistance(k));
  if (monsterResistance(k) == 0) {
    setMessage(1, monsterName(k) + "は説得できません！");
    showNext("防御へ");
    return;
  }
  if (persuadeScore <= 10) {
    setMessage(1, monsterName(k) + "は説得されなかった・・・");
    showNext("防御へ");
    return;
  }
  setMessage(1, record_.heroName + "は今までの精神体を解放し、");
  setMessage(2, monsterName(k) + "の精神体をとりこんだ");
  ClearSpiritBody();
  // The persuaded monster leaves without paying experience or gold.
  monsterAlive(k) = 0;
  HideDeadMonsters();
  const SpiritBonuses& body = monsterKind(monsterType(k)).spiritBody;
  record_.set(spiritBody, monsterType(k));
  record_.set(spiritAttack, body.attack);
  record_.set(spiritDefence, body.defence);
  record_.set(spiritAgility, body.agility);
  record_.set(spiritSpirit, body.spirit);
  record_.set(spiritCharm, body.charm);
  showNext("説得終了");
}

void BattleScreen::説得終了_Click() {
  ClearBattleMessages();
  setVisible("説得終了", false);
  if (anyMonsterAlive()) {
    setMessage(1, "モンスターの攻撃！");
    showNext("防御へ");
  } else {
    setMessage(1, "モンスターは全滅した");
    showNext("戦闘終了ボタン");
  }
}

void BattleScreen::ClearSpiritBody() {
  for (int slot = spiritBody; slot <= spiritCharm; ++slot) record_.set(slot, 0);
}

}  // namespace tv
