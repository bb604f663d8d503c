#include "game/victory_rewards.h"

#include <algorithm>

#include "game/quest_stages.h"

namespace tv {

namespace {

// By level 1..14: a new hero needs 6, and level 14 is the last.
constexpr int kExpNext[kTopLevel] = {6,   20,  40,   100,  160,  250,  400,
                                     620, 850, 1200, 1700, 2500, 3500, 5000};

constexpr TrialReward kTrialRewards[] = {
    {slot::waterTablet, stage::kWaterTabletWon, "精霊の石版（水の紋）を手に入れた！"},
    {slot::fireTablet, stage::kFireTabletWon, "精霊の石版（火の紋）を手に入れた！"},
    {slot::windTablet, stage::kWindTabletWon, "精霊の石版（風の紋）を手に入れた！"},
    {slot::earthTablet, stage::kEarthTabletWon, "精霊の石版（土の紋）を手に入れた！"},
    {slot::waterTablet, stage::kFinalTrialWon, "精霊の血判状を手に入れた！"},
};

}  // namespace

int expNextFor(int level) {
  return kExpNext[std::clamp(level, 1, kTopLevel) - 1];
}

const TrialReward* trialRewardFor(int trial) {
  if (trial < stage::kWaterTrial || trial > stage::kFinalTrial) return nullptr;
  return &kTrialRewards[trial - stage::kWaterTrial];
}

}  // namespace tv
