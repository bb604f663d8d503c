// The marks that say a skill has been learnt, shared by the battle and the skill list.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace tv {

inline constexpr int kLearnableSkills = 17;

// The mark of the learnable skill stored in slot learntSkill + i (55..71), i = 0..16.
inline constexpr std::array<int16_t, kLearnableSkills> kLearntMarks = {
    2711, 2719, 2729, 2731, 2741, 2749, 2753, 2767, 2777,
    2789, 2791, 2797, 2801, 2803, 2819, 2833, 2837};
// The mark in finalSkillUnlock (72) that unlocks the last skill.
inline constexpr int16_t kFinalSkillUnlockMark = 2843;

// A skill counts as learnt only while its slot holds exactly its own mark.
inline bool isLearnt(const GameState& state, int skill) {
  return state[slot::learntSkill + skill] == kLearntMarks[skill];
}

}  // namespace tv
