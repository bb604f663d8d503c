// The battle screen: up to three monsters against the hero, one command per turn, skills
// composed from dragged icons, and the way back to the cave, the closing screen or the title.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screens/game_screen.h"

namespace tv {

struct Skill;

// A value for each of the three monster positions 1 (left), 2 (middle) and 3 (right), or for
// each of the three drop areas 1, 2, 3.
template <class T>
class PerPosition {
 public:
  T& operator()(int k) { return values_.at(k - 1); }
  const T& operator()(int k) const { return values_.at(k - 1); }

 private:
  std::array<T, 3> values_{};
};

class BattleScreen : public GameScreen {
 public:
  explicit BattleScreen(App& app);

  void load() override;

 private:
  void dropped(std::string_view target, std::string_view source) override;
  // Layout.
  void addBattlefield();
  void addDragArea();
  void addCommandArea();
  void addMessageArea();
  void addHeroPanel();
  void addFlowButtons();
  void addPotionPanel();
  void connectHandlers();

  // Opening the battle.
  void placeFormation();
  void showEncounter();

  // Turn flow.
  void 普通攻撃_Click();
  void BeginTargetChoice();
  void 防御へ_Click();
  void 防御終了_Click();
  void HideDeadMonsters();
  bool anyMonsterAlive() const;
  // The "次へ" buttons share one place: at most one of them is seen at a time.
  void hideNextButtons(std::string_view keep = {});
  void showNext(std::string_view button);
  // A skill waiting for its attack keeps its 次へ in the command choice.
  void showPendingSkill();

  // Drop areas and the command icons.
  void ClearBattleMessages();
  void DisableCommands();
  void EnableCommands();
  void setCommandsEnabled(bool enabled);
  void setMessage(int line, std::string text);

  // Skills and the charge gauge.
  void FireSkill();
  void announceSkill(const Skill& skill);
  void スキル攻撃_Click();
  void ChargeOverbreak();
  void showOverbreak();

  // Attacks.
  void ResolveTargetAttack(int k);
  void ResolveAllOutAttack();
  void ボタンキャンセル_Click();
  void clearPendingSkill();
  void countKill(int k);

  // Potions.
  void アイテム_Click();
  void drinkPotion(int potion);
  void CloseItemPanel();
  void アイテムキャンセル_Click();
  void アイテム終了_Click();
  void setPotionPanelVisible(bool visible);

  // Persuasion.
  void 説得_Click();
  void persuade(int k);
  void 説得終了_Click();
  void ClearSpiritBody();

  // The end of the battle.
  void 戦闘終了ボタン_Click();
  void raiseLevel();
  void LeaveBattle();
  void 逃げる_Click();
  void 終了_Click();

  // The monsters in their positions.
  PerPosition<int> monsterAlive;  // 1: stands here and can act and be targeted
  PerPosition<int> monsterType;
  PerPosition<std::string> monsterName;
  PerPosition<int> monsterAttack;
  PerPosition<int> monsterDefence;
  PerPosition<std::string> monsterAttackName;
  PerPosition<std::string> monsterElement;
  PerPosition<int> monsterHp;
  PerPosition<int> monsterResistance;
  PerPosition<int> monsterExp;
  PerPosition<int> monsterGold;

  // The battle's totals and latest draws.
  int expWon = 0;
  int goldWon = 0;
  int persuadeScore = 0;
  int roll = 0;
  int formation = 0;

  // The drop areas: the icon code each holds, and whether it holds one.
  PerPosition<int> dropCode;
  PerPosition<int> dropFilled;

  // The skill fired this turn, waiting for its attack, and the charge gauge.
  int skillFired = 0;
  int skillBonus = 0;
  std::string skillElement;
  int overbreak = 0;
};

}  // namespace tv
