#include "game/battle.h"

#include <cmath>

#include "game/decimal.h"
#include "game/derived_values.h"
#include "game/element_advantage.h"
#include "game/formations.h"
#include "game/monsters.h"
#include "game/potions.h"
#include "game/quest_stages.h"
#include "game/skill_marks.h"
#include "game/victory_rewards.h"

namespace tv {

namespace {

void say(Battle& battle, int line, std::string text) {
  battle.messages.at(static_cast<size_t>(line - 1)) = std::move(text);
}

// Every command starts afresh: the message lines and the drop areas are emptied.
void clearTurn(Battle& battle) {
  battle.messages = {};
  battle.word = {};
  battle.wordFilled = {};
}

// The potions or the persuasion targets open in place of the commands and of any 次へ.
void openChoice(Battle& battle, BattleChoice choice, const char* prompt) {
  clearTurn(battle);
  battle.phase.commandsOpen = false;
  battle.phase.next = NextStep::None;
  battle.phase.choice = choice;
  say(battle, 1, prompt);
}

void clearPendingSkill(Battle& battle) {
  battle.skillBonus = 0;
  battle.skillElement.clear();
  battle.skillFired = false;
}

void countKill(Battle& battle, const Monster& fallen) {
  battle.expWon = clampToSlot(battle.expWon + fallen.exp);
  battle.goldWon = clampToSlot(battle.goldWon + fallen.gold);
}

void announceSkill(Battle& battle, GameState& hero, const Skill& skill) {
  const std::string said = hero.heroName + "は、" + skill.name;
  const int mark = skill.learntMark;
  if (mark >= 0 && !isLearnt(hero, mark)) {
    // Learnt by trying it: the mark is written before the attack happens.
    hero.set(slot::learntSkill + mark, kLearntMarks[mark]);
    say(battle, 1, said + "を会得した。");
    say(battle, 2, said + "を試してみた！");
  } else {
    say(battle, 1, said + "を放った！");
  }
}

void raiseLevel(Battle& battle, GameState& hero, Random& dice) {
  // One level per victory, however much experience is owed.
  say(battle, 4, hero.heroName + "はレベルが上がった！");
  for (int attribute = slot::strength; attribute <= slot::charm; ++attribute) {
    hero.add(attribute, dice.roll(5));
  }
  for (int element = slot::fireValue; element <= slot::earthValue; ++element) {
    hero.add(element, dice.roll(3) - 1);
  }
  hero.add(slot::level, 1);
  deriveCombatValues(hero);
  hero.set(slot::maxHp, maxHpFor(hero));
  hero.set(slot::maxMp, maxMpFor(hero));
  hero.set(slot::hp, hero[slot::maxHp]);
  hero.set(slot::mp, hero[slot::maxMp]);
  hero.set(slot::expNext, expNextFor(hero[slot::level]));
}

}  // namespace

bool Battle::anyMonsterAlive() const {
  return monsters[0].alive || monsters[1].alive || monsters[2].alive;
}

Battle openBattle(const GameState& hero, Random& dice) {
  Battle battle;
  dice.reseed();
  battle.formation = chooseFormation(hero, dice.roll(10));
  const Formation& placed = formationById(battle.formation);
  for (int k = 1; k <= 3; ++k) {
    const int type = placed.types[k - 1];
    if (type == 0) continue;
    const MonsterKind& kind = monsterKind(type);
    battle.monster(k) = {.type = type,
                         .alive = true,
                         .name = kind.name,
                         .attackName = kind.attackName,
                         .element = kind.element,
                         .attack = kind.attack,
                         .defence = kind.defence,
                         .hp = kind.hp,
                         .resistance = kind.resistance,
                         .exp = kind.exp,
                         .gold = kind.gold};
  }
  battle.canFlee = placed.canFlee;
  int line = 1;
  for (const Monster& monster : battle.monsters) {
    if (monster.alive) say(battle, line++, monster.name + "が現れた");
  }
  say(battle, line, "どうしますか？");
  return battle;
}

void chooseAttackTarget(Battle& battle) {
  clearTurn(battle);
  battle.phase.commandsOpen = false;
  // A waiting skill's 次へ stays: it leads here too. Any other 次へ goes.
  if (battle.phase.next != NextStep::SkillAttack) battle.phase.next = NextStep::None;
  battle.phase.choice = BattleChoice::Target;
  say(battle, 1, "攻撃対象を選択してください");
}

void attackMonster(Battle& battle, GameState& hero, int k, Random& dice) {
  Monster& target = battle.monster(k);
  clearTurn(battle);
  say(battle, 1, hero.heroName + "は" + target.name + "に攻撃！");
  const int roll = dice.roll(6);
  int damage = hero[slot::swordAttack] + roll + hero[slot::spiritAttack] + battle.skillBonus -
               target.defence;
  if (beatsInTargetAttack(battle.skillElement, target.element)) {
    damage = static_cast<int>(std::floor(damage * 1.4));
  }
  // Even a blow the armour stops does a little.
  if (damage < 1) damage = roll / 3;
  damage = clampToSlot(damage + battle.overbreak);
  say(battle, 2, target.name + "に" + decimal(damage) + "ダメージを与えた");
  target.hp = clampToSlot(target.hp - damage);
  clearPendingSkill(battle);
  if (target.hp < 1) {
    say(battle, 3, target.name + "は死んだ・・・");
    target.alive = false;
    countKill(battle, target);
  }
  battle.phase.choice = BattleChoice::None;
  if (battle.anyMonsterAlive()) {
    // The gauge is spent; a killing blow on the last monster keeps it for nothing.
    battle.overbreak = 0;
    battle.phase.next = NextStep::MonstersTurn;
  } else {
    battle.phase.next = NextStep::Victory;
  }
}

void allOutAttack(Battle& battle, GameState& hero, Random& dice) {
  clearTurn(battle);
  battle.phase.choice = BattleChoice::None;
  // Monsters that fall stay in place until every monster has been hit, so the lines count them.
  std::array<bool, 3> fell{};
  int line = 1;
  for (int k = 1; k <= 3; ++k) {
    Monster& target = battle.monster(k);
    if (!target.alive) continue;
    int damage = hero[slot::magic] + dice.roll(6) + battle.skillBonus;
    if (beatsInAllOutAttack(battle.skillElement, target.element)) {
      damage = static_cast<int>(std::floor(damage * 1.2));
    }
    damage = clampToSlot(damage);
    say(battle, line++, target.name + "に、" + decimal(damage) + "ダメージ！");
    target.hp = clampToSlot(target.hp - damage);
    if (target.hp < 1) {
      countKill(battle, target);
      fell[k - 1] = true;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (fell[k - 1]) battle.monster(k).alive = false;
  }
  clearPendingSkill(battle);
  battle.phase.next = battle.anyMonsterAlive() ? NextStep::MonstersTurn : NextStep::Victory;
}

void cancelChoice(Battle& battle) {
  clearTurn(battle);
  say(battle, 1, "どうしますか？");
  battle.phase.commandsOpen = true;
  battle.phase.choice = BattleChoice::None;
  battle.phase.next = battle.skillFired ? NextStep::SkillAttack : NextStep::None;
}

void monstersAttack(Battle& battle, GameState& hero, Random& dice) {
  clearTurn(battle);
  // A skill still waiting loses its 次へ with the turn; its bonus and element stay for the next
  // attack.
  battle.skillFired = false;
  const int guard = hero[slot::shieldDefence] + hero[slot::spiritDefence];
  int line = 1;
  for (const Monster& monster : battle.monsters) {
    if (!monster.alive) continue;
    dice.reseed();
    const int blow = dice.roll(6);
    int damage = monster.attack + blow - guard;
    if (damage < 1) damage = blow / 3;
    if (dice.roll(10) == 1) {
      say(battle, line, hero.heroName + "は" + monster.name + "の攻撃をかわした");
    } else {
      say(battle, line,
          monster.name + "の" + monster.attackName + "で、" + decimal(damage) +
              "のダメージをうけた");
      hero.add(slot::hp, -damage);
    }
    ++line;
  }
  if (hero[slot::hp] < 1) hero.set(slot::hp, 0);
  battle.phase.next = NextStep::TurnEnd;
}

void endMonstersTurn(Battle& battle, const GameState& hero) {
  clearTurn(battle);
  battle.phase.next = NextStep::None;
  if (hero[slot::hp] >= 1) {
    say(battle, 1, "どうしますか？");
    battle.phase.commandsOpen = true;
    return;
  }
  say(battle, 1, hero.heroName + "はこの世を去りました・・・");
  battle.phase.defeated = true;
  battle.phase.commandsOpen = false;
}

void chargeOverbreak(Battle& battle, const GameState& hero, Random& dice) {
  clearTurn(battle);
  dice.reseed();
  const int roll = dice.roll(6);
  const int spiritAndFocus = clampToSlot(hero[slot::spirit] + hero[slot::focus]);
  const int bonus = hero[slot::spiritSpirit];
  // The gauge rounds the fifth; the message floors it, so it may say one less than was stored.
  battle.overbreak =
      clampToSlot(roundHalfEven(spiritAndFocus / 5.0 + battle.overbreak + roll + bonus));
  const long long told = static_cast<long long>(std::floor(spiritAndFocus / 5.0)) + roll + bonus;
  say(battle, 1, hero.heroName + "のオーバーブレイクは、" + decimal(told) + "上昇した");
  battle.phase.commandsOpen = false;
  battle.phase.next = NextStep::MonstersTurn;
}

void openPotions(Battle& battle) {
  openChoice(battle, BattleChoice::Potion, "どのアイテムを使用しますか？");
}

void closePotions(Battle& battle) {
  clearTurn(battle);
  say(battle, 1, "どうしますか？");
  battle.phase.choice = BattleChoice::None;
  battle.phase.next = battle.skillFired ? NextStep::SkillAttack : NextStep::None;
  battle.phase.commandsOpen = true;
}

void drinkPotion(Battle& battle, GameState& hero, int which, Random& dice) {
  closePotions(battle);
  const Potion& potion = kPotions.at(static_cast<size_t>(which));
  const std::optional<int> amount = drink(hero, potion, dice, Reseed::No);
  if (!amount) {
    // Nothing to drink: the turn is not used, and the commands stay open.
    say(battle, 1, "アイテムがありません");
    battle.phase.next = NextStep::PotionEnd;
    return;
  }
  // The message tells the amount drunk, also when the maximum cut it short.
  const bool forHp = potion.currentSlot == slot::hp;
  const std::string restored = hero.heroName + "の" + (forHp ? "ＨＰ" : "ＭＰ") + "が";
  say(battle, 1,
      potion.effect == PotionEffect::Full ? restored + "全回復した"
                                          : restored + decimal(*amount) + "回復した");
  battle.phase.commandsOpen = false;
  battle.phase.next = NextStep::MonstersTurn;
}

void choosePersuasionTarget(Battle& battle) {
  openChoice(battle, BattleChoice::Persuasion, "説得対象を選択してください");
}

void persuade(Battle& battle, GameState& hero, int k, Random& dice) {
  Monster& target = battle.monster(k);
  clearTurn(battle);
  battle.phase.choice = BattleChoice::None;
  battle.phase.next = NextStep::MonstersTurn;
  // The charm of the spirit body held before this attempt counts.
  const int score =
      clampToSlot(hero[slot::spiritCharm] + hero[slot::charm] + dice.roll(6) - target.resistance);
  if (target.resistance == 0) {
    say(battle, 1, target.name + "は説得できません！");
    return;
  }
  if (score <= 10) {
    say(battle, 1, target.name + "は説得されなかった・・・");
    return;
  }
  say(battle, 1, hero.heroName + "は今までの精神体を解放し、");
  say(battle, 2, target.name + "の精神体をとりこんだ");
  // The persuaded monster leaves without paying experience or gold.
  target.alive = false;
  const SpiritBonuses& body = monsterKind(target.type).spiritBody;
  hero.set(slot::spiritBody, target.type);
  hero.set(slot::spiritAttack, body.attack);
  hero.set(slot::spiritDefence, body.defence);
  hero.set(slot::spiritAgility, body.agility);
  hero.set(slot::spiritSpirit, body.spirit);
  hero.set(slot::spiritCharm, body.charm);
  battle.phase.next = NextStep::PersuasionEnd;
}

void endPersuasion(Battle& battle) {
  clearTurn(battle);
  if (battle.anyMonsterAlive()) {
    say(battle, 1, "モンスターの攻撃！");
    battle.phase.next = NextStep::MonstersTurn;
  } else {
    say(battle, 1, "モンスターは全滅した");
    battle.phase.next = NextStep::Victory;
  }
}

void tryToFlee(Battle& battle, const GameState& hero, Random& dice) {
  clearTurn(battle);
  battle.phase.commandsOpen = false;
  // The quicker the hero, the smaller the die that must show 1.
  const int quickness = hero[slot::agility] + hero[slot::spiritAgility];
  const int sides = quickness < 20   ? 10
                    : quickness < 30 ? 8
                    : quickness < 40 ? 6
                    : quickness < 50 ? 4
                                     : 2;
  if (dice.roll(sides) == 1) {
    say(battle, 1, hero.heroName + "は逃げ出した！");
    battle.phase.next = NextStep::Fled;
  } else {
    say(battle, 1, "逃げられなかった・・・");
    battle.phase.next = NextStep::MonstersTurn;
  }
}

void dropIcon(Battle& battle, int area, IconCode code) {
  const auto k = static_cast<size_t>(area - 1);
  // Only the nine icons have a code; anything else leaves the area's code as it was.
  if (code != kNoIcon) battle.word.at(k) = code;
  battle.wordFilled.at(k) = true;
}

void fireSkill(Battle& battle, GameState& hero) {
  // The word is read before the turn empties the drop areas.
  const std::array<int, 3> word = battle.word;
  clearTurn(battle);
  battle.phase.commandsOpen = false;
  const Skill* skill = matchSkill(word, hero);
  if (!skill) {
    // A skill fired before a cancelled target choice still waits behind its 次へ.
    if (!battle.skillFired) {
      say(battle, 1, hero.heroName + "は何もできなかった。");
      battle.phase.next = NextStep::MonstersTurn;
    }
    return;
  }
  battle.skillFired = true;
  hero.add(slot::mp, -skill->mp);
  if (skill->next == SkillNext::Turn) {
    // The healing song: HP back at once, nothing left pending.
    const int healed = songHealing(hero);
    announceSkill(battle, hero, *skill);
    say(battle, 2, hero.heroName + "は、ＨＰが" + decimal(healed) + "回復した。");
    hero.add(slot::hp, healed);
    if (hero[slot::hp] > hero[slot::maxHp]) hero.set(slot::hp, hero[slot::maxHp]);
    battle.phase.next = NextStep::MonstersTurn;
    return;
  }
  battle.skillBonus = clampToSlot(skill->bonus(hero));
  battle.skillElement = skill->element;
  announceSkill(battle, hero, *skill);
  battle.phase.next =
      skill->next == SkillNext::Single ? NextStep::SkillAttack : NextStep::AllOutAttack;
}

void payVictory(Battle& battle, GameState& hero, Random& dice) {
  clearTurn(battle);
  const std::string& name = hero.heroName;
  say(battle, 1, "モンスターは全滅した・・・");
  say(battle, 2, name + "は" + decimal(battle.goldWon) + "ゴールドを得た");
  hero.add(slot::gold, battle.goldWon);
  if (hero[slot::level] >= kTopLevel) {
    say(battle, 3, name + "はこれ以上レベルが上がらない！");
  } else {
    say(battle, 3, name + "は" + decimal(battle.expWon) + "経験値を得た");
    hero.add(slot::exp, battle.expWon);
    if (hero[slot::exp] >= hero[slot::expNext]) raiseLevel(battle, hero, dice);
  }
  if (const TrialReward* reward = trialRewardFor(hero[slot::bossId])) {
    hero.set(reward->slot, reward->stageCode);
    hero.set(slot::bossId, stage::kNoTrial);
    say(battle, 1, reward->message);
  }
}

void victorySaved(Battle& battle) {
  battle.phase.next = NextStep::Leave;
}

std::optional<Location> leaveBattle(GameState& hero) {
  if (hero[slot::waterTablet] == stage::kFinalTrialWon) {
    hero.set(slot::location, locationCode(Location::Closing));
  }
  const Location place{hero[slot::location]};
  if (place == Location::Cave || place == Location::Closing) return place;
  return std::nullopt;
}

}  // namespace tv
