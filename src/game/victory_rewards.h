// What a victory can raise: the experience each level needs, and the rewards of the trials.
#pragma once

#include "state/game_state.h"

namespace tv {

inline constexpr int kTopLevel = 14;

// The experience at which the hero reaches the level after `level` (1..14).
int expNextFor(int level);

struct TrialReward {
  int slot;       // the quest slot the reward sets
  int stageCode;  // the stage it reaches
  const char* message;
};

// The reward of the trial pending in bossId 1..5; null for none.
const TrialReward* trialRewardFor(int trial);

}  // namespace tv
