// A battle: up to three monsters against the hero, one command per turn. The battle is a value;
// every command is a function that changes it and the hero's record, draws from the dice in a
// fixed order, and leaves the four message lines and the phase that the screen shows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/location.h"
#include "game/random.h"
#include "game/skills.h"
#include "state/game_state.h"

namespace tv {

struct Monster {
  int type = 0;        // the roster's type id; 0 where nobody stands
  bool alive = false;  // stands here, acts and can be targeted
  std::string name;
  std::string attackName;
  std::string element;
  int attack = 0;
  int defence = 0;
  int hp = 0;
  int resistance = 0;
  int exp = 0;
  int gold = 0;
};

// The choice open under the messages, besides the commands.
enum class BattleChoice { None, Target, Persuasion, Potion };

// The "次へ" button under the messages, and what it leads to. At most one is shown.
enum class NextStep {
  None,
  MonstersTurn,   // 防御へ
  TurnEnd,        // 防御終了
  SkillAttack,    // スキル攻撃: a single-target skill waits for its target
  AllOutAttack,   // 全体攻撃
  PersuasionEnd,  // 説得終了
  PotionEnd,      // アイテム終了: there was nothing to drink
  Fled,           // 逃げ成功
  Victory,        // 戦闘終了ボタン: the payout
  Leave,          // 戦闘終了ボタン2
};

struct BattlePhase {
  BattleChoice choice = BattleChoice::None;
  bool commandsOpen = true;  // the command icons can be clicked and dragged
  NextStep next = NextStep::None;
  bool defeated = false;  // the hero has fallen: only the way back to the title is left

  bool operator==(const BattlePhase&) const = default;
};

struct Battle {
  int formation = 0;
  bool canFlee = true;  // the trials cannot be fled
  // The monsters in positions 1 (left), 2 (middle) and 3 (right).
  std::array<Monster, 3> monsters;
  std::array<std::string, 4> messages;
  BattlePhase phase;

  // The word composed on the three drop areas: each area's icon code and whether it holds one.
  std::array<int, 3> word{};
  std::array<bool, 3> wordFilled{};

  // The skill fired this turn, waiting for its attack, and the charge gauge.
  bool skillFired = false;
  int skillBonus = 0;
  std::string skillElement;
  int overbreak = 0;

  // What the monsters fallen so far pay at the victory.
  int expWon = 0;
  int goldWon = 0;

  Monster& monster(int k) { return monsters.at(static_cast<size_t>(k - 1)); }
  const Monster& monster(int k) const { return monsters.at(static_cast<size_t>(k - 1)); }
  bool anyMonsterAlive() const;
  bool wordComplete() const { return wordFilled[0] && wordFilled[1] && wordFilled[2]; }
};

// Opening: the formation from the floor and a roll of 1..10 (after a reseed), or from the
// pending trial; who appeared.
Battle openBattle(const GameState& hero, Random& dice);

// The normal attack (and a waiting skill's 次へ): the target choice opens.
void chooseAttackTarget(Battle& battle);
void attackMonster(Battle& battle, GameState& hero, int k, Random& dice);
void allOutAttack(Battle& battle, GameState& hero, Random& dice);
// Back out of a target or persuasion choice to the commands.
void cancelChoice(Battle& battle);

// The monsters' turn, and its end: the commands again, or the hero's death.
void monstersAttack(Battle& battle, GameState& hero, Random& dice);
void endMonstersTurn(Battle& battle, const GameState& hero);

void chargeOverbreak(Battle& battle, const GameState& hero, Random& dice);

// Potions: the panel opens, closes (also after there was nothing to drink), or a potion (0..5,
// as kPotions) is drunk.
void openPotions(Battle& battle);
void closePotions(Battle& battle);
void drinkPotion(Battle& battle, GameState& hero, int potion, Random& dice);

void choosePersuasionTarget(Battle& battle);
void persuade(Battle& battle, GameState& hero, int k, Random& dice);
void endPersuasion(Battle& battle);

void tryToFlee(Battle& battle, const GameState& hero, Random& dice);

// An icon dropped on area 1..3: kNoIcon (another control) keeps the area's code.
void dropIcon(Battle& battle, int area, IconCode code);
// The fire button: the skill the composed word spells, if the hero can use it.
void fireSkill(Battle& battle, GameState& hero);

// The victory: gold, experience, perhaps a level, and the trial's reward. Once the record is
// saved, the way out replaces the payout (victorySaved).
void payVictory(Battle& battle, GameState& hero, Random& dice);
void victorySaved(Battle& battle);
// Where the hero goes after a victory or a flight: the cave, or the closing screen once the
// final trial is won (the record then says so). Nowhere for a record whose location is another:
// battles open only from the cave.
std::optional<Location> leaveBattle(GameState& hero);

}  // namespace tv
