// The skills: which three-icon word means which skill, what it costs, how strong it is, which
// element it carries and how it is learnt.
#pragma once

#include <array>

#include "screens/battle/icon_codes.h"
#include "state/game_state.h"

namespace tv {

// What follows the announcement: a target choice, a hit on every monster, or the monsters' turn.
enum class SkillNext { Single, All, Turn };

struct Skill {
  const char* name;
  std::array<IconCode, 3> word;  // drop areas 1, 2, 3
  int mp;                        // both the MP needed and the MP spent
  // The damage bonus left pending for the attack; the healing song has none.
  int (*bonus)(const GameState&);
  const char* element;  // "無", "体", "火", "水", "風" or "土"; empty for the song
  SkillNext next;
  int learntMark;  // index into kLearntMarks; -1 for a skill known from the start
  bool needsUnlock;
};

inline constexpr int kSkills = 20;
extern const std::array<Skill, kSkills> kSkillTable;

// The first skill whose word is this one, whose MP the hero has and, for the last skill, whose
// unlock mark is set; null for none.
const Skill* matchSkill(const std::array<int, 3>& word, const GameState& state);

// The HP the healing song gives back.
int songHealing(const GameState& state);

// The real-valued bases of the sword, palm and kick arts.
double swordBase(const GameState& state);
double palmBase(const GameState& state);
double kickBase(const GameState& state);

}  // namespace tv
