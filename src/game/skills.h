// The skills: which three-icon word means which skill, what it costs, how strong it is, which
// element it carries and how it is learnt.
#pragma once

#include <array>

#include "state/game_state.h"

namespace tv {

// The nine icons a skill's word is spelt with: five abilities and four elements.
enum IconCode : int {
  kNoIcon = 0,
  kSword = 1,
  kShield = 2,
  kPunch = 3,
  kKick = 4,
  kFeint = 5,
  kFire = 6,
  kWater = 7,
  kWind = 8,
  kEarth = 9,
};

// What follows the announcement: a target choice, a hit on every monster, or the monsters' turn.
enum class SkillNext { Single, All, Turn };

struct Skill {
  const char* name;
  std::array<IconCode, 3> word;  // drop areas 1, 2, 3
  int mp;                        // both the MP needed and the MP spent
  // The damage bonus left pending for the attack; the healing song has none.
  int (*bonus)(const GameState&) = nullptr;
  const char* element;  // "無", "体", "火", "水", "風" or "土"; empty for the song
  SkillNext next = SkillNext::Single;
  int learntMark = -1;  // index into kLearntMarks; -1 for a skill known from the start
  bool needsUnlock = false;
  // The skill list shows the skill in its row 'A'..'T', under its own spelling where it has one.
  char listRow;
  const char* listName = nullptr;

  const char* nameInList() const { return listName ? listName : name; }
};

inline constexpr int kSkills = 20;
extern const std::array<Skill, kSkills> kSkillTable;

// The last skill answers to its word only once its unlock mark is set.
bool finalSkillUnlocked(const GameState& state);
// Seeing the skill list with all seventeen learnable skills learnt unlocks the last skill for
// good.
void unlockFinalSkillIfAllLearnt(GameState& state);
// Whether the skill list shows a skill as known: from the start, by its own learnt mark, or, for
// the last skill, by the unlock.
bool skillKnown(const Skill& skill, const GameState& state);

// The first skill whose word is this one, whose MP the hero has and, for the last skill, whose
// unlock mark is set; null for none.
const Skill* matchSkill(const std::array<int, 3>& word, const GameState& state);

// The HP the healing song gives back.
int songHealing(const GameState& state);

}  // namespace tv
