// Firing the composed skill, and charging the overbreak gauge.
#include <cmath>

#include "game/skill_marks.h"
#include "game/skills.h"
#include "screens/battle/battle_screen.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::FireSkill() {
  // The word is read before clearing the action area empties the drop areas.
  const std::array<int, 3> word = {dropCode(1), dropCode(2), dropCode(3)};
  ClearBattleMessages();
  DisableCommands();
  const Skill* skill = matchSkill(word, record_);
  if (!skill) {
    // A skill fired before a cancelled target choice still waits behind its 次へ.
    if (skillFired == 0) {
      setMessage(1, record_.heroName + "は何もできなかった。");
      showNext("防御へ");
    }
    return;
  }
  skillFired = 1;
  record_.add(mp, -skill->mp);
  setCaption("現在MP表示", decimal(record_[mp]));
  if (skill->next == SkillNext::Turn) {
    // The healing song: HP back at once, nothing left pending.
    const int healed = songHealing(record_);
    announceSkill(*skill);
    setMessage(2, record_.heroName + "は、ＨＰが" + decimal(healed) + "回復した。");
    record_.add(hp, healed);
    if (record_[hp] > record_[maxHp]) record_.set(hp, record_[maxHp]);
    setCaption("現在HP表示", decimal(record_[hp]));
    showNext("防御へ");
    return;
  }
  skillBonus = clampToSlot(skill->bonus(record_));
  skillElement = skill->element;
  announceSkill(*skill);
  showNext(skill->next == SkillNext::Single ? "スキル攻撃" : "全体攻撃");
}

void BattleScreen::announceSkill(const Skill& skill) {
  const std::string said = record_.heroName + "は、" + skill.name;
  const int mark = skill.learntMark;
  if (mark >= 0 && !isLearnt(record_, mark)) {
    // Learnt by trying it: the mark is written before the attack happens.
    record_.set(learntSkill + mark, kLearntMarks[mark]);
    setMessage(1, said + "を会得した。");
    setMessage(2, said + "を試してみた！");
  } else {
    setMessage(1, said + "を放った！");
  }
}

void BattleScreen::スキル攻撃_Click() {
  BeginTargetChoice();
}

void BattleScreen::ChargeOverbreak() {
  ClearBattleMessages();
  app().random().reseed();
  roll = app().random().roll(6);
  const int spiritAndFocus = clampToSlot(record_[spirit] + record_[focus]);
  const int bonus = record_[spiritSpirit];
  // The gauge rounds the fifth; the message floors it, so it may say one less than was stored.
  overbreak = clampToSlot(roundHalfEven(spiritAndFocus / 5.0 + overbreak + roll + bonus));
  const long long told = static_cast<long long>(std::floor(spiritAndFocus / 5.0)) + roll + bonus;
  setMessage(1, record_.heroName + "のオーバーブレイクは、" + decimal(told) + "上昇した");
  showOverbreak();
  DisableCommands();
  showNext("防御へ");
}

void BattleScreen::showOverbreak() {
  setCaption("オーバーブレイク", decimal(overbreak));
}

}  // namespace tv
