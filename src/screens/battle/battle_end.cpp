// The end of the battle: the victory payout, flight, leaving, and defeat back to the title.
#include "game/derived_values.h"
#include "game/location.h"
#include "game/quest_stages.h"
#include "game/victory_rewards.h"
#include "screens/battle/battle_screen.h"
#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::戦闘終了ボタン_Click() {
  ClearBattleMessages();
  const std::string& hero = record_.heroName;
  setMessage(1, "モンスターは全滅した・・・");
  setMessage(2, hero + "は" + decimal(goldWon) + "ゴールドを得た");
  record_.add(gold, goldWon);
  if (record_[level] >= kTopLevel) {
    setMessage(3, hero + "は" + "これ以上レベルが上がらない！");
  } else {
    setMessage(3, hero + "は" + decimal(expWon) + "経験値を得た");
    record_.add(exp, expWon);
    if (record_[exp] >= record_[expNext]) raiseLevel();
  }
  if (const TrialReward* reward = trialRewardFor(record_[bossId])) {
    record_.set(reward->slot, reward->stageCode);
    record_.set(bossId, stage::kNoTrial);
    setMessage(1, reward->message);
  }
  showHeroPanel();
  if (!SaveGame()) return;
  showNext("戦闘終了ボタン2");
}

void BattleScreen::raiseLevel() {
  // One level per victory, however much experience is owed.
  setMessage(4, record_.heroName + "はレベルが上がった！");
  for (int attribute = strength; attribute <= charm; ++attribute) {
    roll = app().random().roll(5);
    record_.add(attribute, roll);
  }
  for (int element = fireValue; element <= earthValue; ++element) {
    roll = app().random().roll(3);
    record_.add(element, roll - 1);
  }
  record_.add(level, 1);
  DerivedCombatValues(record_);
  record_.set(maxHp, maxHpFor(record_));
  record_.set(maxMp, maxMpFor(record_));
  record_.set(hp, record_[maxHp]);
  record_.set(mp, record_[maxMp]);
  record_.set(expNext, expNextFor(record_[level]));
}

void BattleScreen::LeaveBattle() {
  if (record_[waterTablet] == stage::kFinalTrialWon)
    record_.set(location, locationCode(Location::Closing));
  switch (Location{record_[location]}) {
    case Location::Cave:
      SwitchScreen(screens::kCave);
      break;
    case Location::Closing:
      SwitchScreen(screens::kClosing);
      break;
    default:
      // Battles open only from the cave; anywhere else there is nowhere to go back to.
      if (SaveGame()) app().close(*this);
      break;
  }
}

void BattleScreen::逃げる_Click() {
  ClearBattleMessages();
  DisableCommands();
  // The quicker the hero, the smaller the die that must show 1.
  const int quickness = record_[agility] + record_[spiritAgility];
  const int sides = quickness < 20   ? 10
                    : quickness < 30 ? 8
                    : quickness < 40 ? 6
                    : quickness < 50 ? 4
                                     : 2;
  roll = app().random().roll(sides);
  if (roll == 1) {
    setMessage(1, record_.heroName + "は逃げ出した！");
    showNext("逃げ成功");
  } else {
    setMessage(1, "逃げられなかった・・・");
    showNext("防御へ");
  }
}

void BattleScreen::終了_Click() {
  // Nothing is saved: the cave's save from before the battle stands.
  app().close(*this);
  app().open(screens::kTitle);
}

}  // namespace tv
