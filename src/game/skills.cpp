#include "game/skills.h"

#include <cmath>

#include "game/derived_values.h"
#include "game/skill_marks.h"

namespace tv {

int songHealing(const GameState& s) {
  return static_cast<int>(std::floor((s[slot::earthValue] + s[slot::waterValue]) * 1.2));
}

namespace {

int R(double x) {
  return static_cast<int>(roundHalfEven(x));
}
int F(double x) {
  return static_cast<int>(std::floor(x));
}

// A single-element spell: the attack's physical part cancels out against the bonus.
int spell(const GameState& s, int elementSlot) {
  return s[elementSlot] + s[slot::magic] + s[slot::spiritSpirit] -
         (s[slot::spiritAttack] + s[slot::swordAttack]);
}

}  // namespace

const std::array<Skill, kSkills> kSkillTable = {
    {
        {.name = "剣技・霞",
         .word = {kFeint, kShield, kSword},
         .mp = 3,
         .bonus = [](const GameState&) { return 5; },
         .element = "無",
         .listRow = 'A'},
        {.name = "みだれ斬り",
         .word = {kSword, kSword, kSword},
         .mp = 10,
         .bonus = [](const GameState&) { return 10; },
         .element = "無",
         .learntMark = 0,
         .listRow = 'B'},
        {.name = "みだれ打ち",
         .word = {kPunch, kPunch, kPunch},
         .mp = 7,
         .bonus = [](const GameState& s) { return R(combatSums(s).punch / 3); },
         .element = "体",
         .learntMark = 1,
         .listRow = 'C'},
        {.name = "みだれ蹴り",
         .word = {kKick, kKick, kKick},
         .mp = 7,
         .bonus = [](const GameState& s) { return R(combatSums(s).kick / 3); },
         .element = "体",
         .learntMark = 2,
         .listRow = 'D'},
        {.name = "掌技・朔夜",
         .word = {kFeint, kFeint, kPunch},
         .mp = 15,
         .bonus = [](const GameState& s) { return R(combatSums(s).punch / 2); },
         .element = "体",
         .learntMark = 3,
         .listRow = 'E'},
        {.name = "蹴技・皐月",
         .word = {kFeint, kFeint, kKick},
         .mp = 15,
         .bonus = [](const GameState& s) { return R(combatSums(s).kick / 2); },
         .element = "体",
         .learntMark = 4,
         .listRow = 'F'},
        {.name = "ファイアーボール",
         .word = {kFire, kFire, kPunch},
         .mp = 20,
         .bonus = [](const GameState& s) { return spell(s, slot::fireValue); },
         .element = "火",
         .learntMark = 5,
         .listRow = 'G'},
        {.name = "アイスジャベリン",
         .word = {kWater, kWater, kPunch},
         .mp = 20,
         .bonus = [](const GameState& s) { return spell(s, slot::waterValue); },
         .element = "水",
         .learntMark = 6,
         .listRow = 'H'},
        {.name = "ウィンドカッター",
         .word = {kWind, kWind, kPunch},
         .mp = 20,
         .bonus = [](const GameState& s) { return spell(s, slot::windValue); },
         .element = "風",
         .learntMark = 7,
         .listRow = 'I'},
        {.name = "ストーンクラッシュ",
         .word = {kEarth, kEarth, kPunch},
         .mp = 20,
         .bonus = [](const GameState& s) { return spell(s, slot::earthValue); },
         .element = "土",
         .learntMark = 8,
         .listRow = 'J'},
        {.name = "精霊の鉄槌",
         .word = {kFire, kWind, kPunch},
         .mp = 28,
         .bonus = [](const GameState& s) { return R(combatSums(s).sword); },
         .element = "無",
         .learntMark = 9,
         .listRow = 'L'},
        {.name = "インペリアルブレード",
         .word = {kWater, kFire, kSword},
         .mp = 50,
         .bonus = [](const GameState& s) { return F(combatSums(s).sword * 1.5); },
         .element = "無",
         .learntMark = 10,
         .listRow = 'M'},
        {.name = "ミラーヴァルキリー",
         .word = {kWind, kEarth, kSword},
         .mp = 65,
         .bonus = [](const GameState& s) { return F(combatSums(s).sword * 1.8); },
         .element = "無",
         .learntMark = 11,
         .listRow = 'N'},
        {.name = "ドラゴンファング",
         .word = {kShield, kFeint, kSword},
         .mp = 77,
         .bonus = [](const GameState& s) { return F(combatSums(s).sword * 2); },
         .element = "無",
         .learntMark = 12,
         .listRow = 'O'},
        {.name = "フレイムバースト",
         .word = {kFire, kFire, kFire},
         .mp = 60,
         .bonus = [](const GameState& s) { return 2 * s[slot::fireValue]; },
         .element = "火",
         .next = SkillNext::All,
         .learntMark = 13,
         .listRow = 'P'},
        {.name = "アイスレイン",
         .word = {kWater, kWater, kWater},
         .mp = 60,
         .bonus = [](const GameState& s) { return 2 * s[slot::waterValue]; },
         .element = "水",
         .next = SkillNext::All,
         .learntMark = 14,
         .listRow = 'Q'},
        {.name = "ドラゴンウィング",
         .word = {kWind, kWind, kWind},
         .mp = 60,
         .bonus = [](const GameState& s) { return 2 * s[slot::windValue]; },
         .element = "風",
         .next = SkillNext::All,
         .learntMark = 15,
         .listRow = 'R',
         .listName = "ドラゴンウイング"},
        {.name = "アースシェイク",
         .word = {kEarth, kEarth, kEarth},
         .mp = 60,
         .bonus = [](const GameState& s) { return 2 * s[slot::earthValue]; },
         .element = "土",
         .next = SkillNext::All,
         .learntMark = 16,
         .listRow = 'S'},
        {.name = "精霊の歌",
         .word = {kEarth, kWater, kShield},
         .mp = 15,
         .element = "",
         .next = SkillNext::Turn,
         .listRow = 'K'},
        {.name = "ディメンショングラビティ",
         .word = {kShield, kShield, kShield},
         .mp = 88,
         .bonus =
             [](const GameState& s) {
               return 2 * (s[slot::waterValue] + s[slot::fireValue] + s[slot::windValue] +
                           s[slot::earthValue]);
             },
         .element = "無",
         .next = SkillNext::All,
         .needsUnlock = true,
         .listRow = 'T'},
    }};

bool finalSkillUnlocked(const GameState& state) {
  return state[slot::finalSkillUnlock] == kFinalSkillUnlockMark;
}

void unlockFinalSkillIfAllLearnt(GameState& state) {
  for (int skill = 0; skill < kLearnableSkills; ++skill) {
    if (!isLearnt(state, skill)) return;
  }
  state.set(slot::finalSkillUnlock, kFinalSkillUnlockMark);
}

bool skillKnown(const Skill& skill, const GameState& state) {
  if (skill.needsUnlock) return finalSkillUnlocked(state);
  return skill.learntMark < 0 || isLearnt(state, skill.learntMark);
}

const Skill* matchSkill(const std::array<int, 3>& word, const GameState& state) {
  for (const Skill& skill : kSkillTable) {
    const bool sameWord =
        word[0] == skill.word[0] && word[1] == skill.word[1] && word[2] == skill.word[2];
    if (!sameWord || state[slot::mp] < skill.mp) continue;
    if (skill.needsUnlock && !finalSkillUnlocked(state)) continue;
    return &skill;
  }
  return nullptr;
}

}  // namespace tv
