// Stage codes of the quest slots, shared by the cave, the battle's rewards and the item screen.
#pragma once

namespace tv::stage {

// waterTablet (slot 50) carries the water trial and then the main storyline.
inline constexpr int kWaterTabletWon = 13;
inline constexpr int kWaterTabletSet = 41;
inline constexpr int kSpiritKeyTaken = 7;
inline constexpr int kFinalTrialWon = 2;
// fireTablet (51), windTablet (52), earthTablet (53).
inline constexpr int kFireTabletWon = 25;
inline constexpr int kFireTabletSet = 49;
inline constexpr int kWindTabletWon = 62;
inline constexpr int kWindTabletSet = 75;
inline constexpr int kEarthTabletWon = 31;
inline constexpr int kEarthTabletSet = 1;

// bossId (54): the pending trial.
inline constexpr int kNoTrial = 0;
inline constexpr int kWaterTrial = 1;
inline constexpr int kFireTrial = 2;
inline constexpr int kWindTrial = 3;
inline constexpr int kEarthTrial = 4;
inline constexpr int kFinalTrial = 5;

}  // namespace tv::stage
