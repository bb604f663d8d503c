// Drinking potions in battle: the item panel, the six potions and an empty one.
#include "game/potions.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/potion_icons.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::アイテム_Click() {
  ClearBattleMessages();
  DisableCommands();
  hideNextButtons();
  for (size_t i = 0; i < kPotions.size(); ++i) {
    setCaption(kPotionIcons[i].countLabel, decimal(record_[kPotions[i].countSlot]));
  }
  setPotionPanelVisible(true);
  setMessage(1, "どのアイテムを使用しますか？");
}

void BattleScreen::CloseItemPanel() {
  ClearBattleMessages();
  setVisible("アイテム終了", false);
  setMessage(1, "どうしますか？");
  setPotionPanelVisible(false);
  showPendingSkill();
  EnableCommands();
}

void BattleScreen::setPotionPanelVisible(bool visible) {
  setVisible("アイテムシェイプ", visible);
  setVisible("アイテムラベル", visible);
  for (const PotionIcon& icon : kPotionIcons) {
    setVisible(icon.control, visible);
    setVisible(icon.countLabel, visible);
  }
  setVisible("アイテムキャンセル", visible);
}

void BattleScreen::アイテムキャンセル_Click() {
  CloseItemPanel();
}

void BattleScreen::アイテム終了_Click() {
  ClearBattleMessages();
  CloseItemPanel();
}

void BattleScreen::drinkPotion(int i) {
  CloseItemPanel();
  const Potion& potion = kPotions[i];
  if (record_[potion.countSlot] <= 0) {
    // Nothing to drink: the turn is not used.
    setMessage(1, "アイテムがありません");
    showNext("アイテム終了");
    return;
  }
  record_.add(potion.countSlot, -1);
  int d7 = 0;
  if (potion.effect != PotionEffect::Full) d7 = roll = app().random().roll(7);
  // The message tells the amount drunk, also when the maximum cut it short.
  const int amount = restoreWithPotion(record_, potion, d7);
  const bool forHp = potion.currentSlot == hp;
  const std::string restored = record_.heroName + "の" + (forHp ? "ＨＰ" : "ＭＰ") + "が";
  setMessage(1, potion.effect == PotionEffect::Full ? restored + "全回復した"
                                                    : restored + decimal(amount) + "回復した");
  DisableCommands();
  setCaption(forHp ? "現在HP表示" : "現在MP表示", decimal(record_[potion.currentSlot]));
  showNext("防御へ");
}

}  // namespace tv
