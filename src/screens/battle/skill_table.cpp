#include "screens/battle/skill_table.h"

#include <cmath>

#include "screens/skill_marks.h"

namespace tv {

double swordBase(const GameState& s) {
  const int weaponAndStrength = s[weaponPower] + s[strength];
  return s[focus] / 3.0 + weaponAndStrength + s[insight] / 3.0;
}

double palmBase(const GameState& s) {
  return s[focus] / 3.0 + s[strength] + s[insight] / 3.0;
}

double kickBase(const GameState& s) {
  return s[focus] / 3.0 + s[agility] + s[insight] / 3.0;
}

int songHealing(const GameState& s) {
  return static_cast<int>(std::floor((s[earthValue] + s[waterValue]) * 1.2));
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
  return s[elementSlot] + s[magic] + s[spiritSpirit] - (s[spiritAttack] + s[swordAttack]);
}

}  // namespace

const std::array<Skill, kSkills> kSkillTable = {{
    {"剣技・霞",
     {kFeint, kShield, kSword},
     3,
     [](const GameState&) { return 5; },
     "無",
     SkillNext::Single,
     -1,
     false},
    {"みだれ斬り",
     {kSword, kSword, kSword},
     10,
     [](const GameState&) { return 10; },
     "無",
     SkillNext::Single,
     0,
     false},
    {"みだれ打ち",
     {kPunch, kPunch, kPunch},
     7,
     [](const GameState& s) { return R(palmBase(s) / 3); },
     "体",
     SkillNext::Single,
     1,
     false},
    {"みだれ蹴り",
     {kKick, kKick, kKick},
     7,
     [](const GameState& s) { return R(kickBase(s) / 3); },
     "体",
     SkillNext::Single,
     2,
     false},
    {"掌技・朔夜",
     {kFeint, kFeint, kPunch},
     15,
     [](const GameState& s) { return R(palmBase(s) / 2); },
     "体",
     SkillNext::Single,
     3,
     false},
    {"蹴技・皐月",
     {kFeint, kFeint, kKick},
     15,
     [](const GameState& s) { return R(kickBase(s) / 2); },
     "体",
     SkillNext::Single,
     4,
     false},
    {"ファイアーボール",
     {kFire, kFire, kPunch},
     20,
     [](const GameState& s) { return spell(s, fireValue); },
     "火",
     SkillNext::Single,
     5,
     false},
    {"アイスジャベリン",
     {kWater, kWater, kPunch},
     20,
     [](const GameState& s) { return spell(s, waterValue); },
     "水",
     SkillNext::Single,
     6,
     false},
    {"ウィンドカッター",
     {kWind, kWind, kPunch},
     20,
     [](const GameState& s) { return spell(s, windValue); },
     "風",
     SkillNext::Single,
     7,
     false},
    {"ストーンクラッシュ",
     {kEarth, kEarth, kPunch},
     20,
     [](const GameState& s) { return spell(s, earthValue); },
     "土",
     SkillNext::Single,
     8,
     false},
    {"精霊の鉄槌",
     {kFire, kWind, kPunch},
     28,
     [](const GameState& s) { return R(swordBase(s)); },
     "無",
     SkillNext::Single,
     9,
     false},
    {"インペリアルブレード",
     {kWater, kFire, kSword},
     50,
     [](const GameState& s) { return F(swordBase(s) * 1.5); },
     "無",
     SkillNext::Single,
     10,
     false},
    {"ミラーヴァルキリー",
     {kWind, kEarth, kSword},
     65,
     [](const GameState& s) { return F(swordBase(s) * 1.8); },
     "無",
     SkillNext::Single,
     11,
     false},
    {"ドラゴンファング",
     {kShield, kFeint, kSword},
     77,
     [](const GameState& s) { return F(swordBase(s) * 2); },
     "無",
     SkillNext::Single,
     12,
     false},
    {"フレイムバースト",
     {kFire, kFire, kFire},
     60,
     [](const GameState& s) { return 2 * s[fireValue]; },
     "火",
     SkillNext::All,
     13,
     false},
    {"アイスレイン",
     {kWater, kWater, kWater},
     60,
     [](const GameState& s) { return 2 * s[waterValue]; },
     "水",
     SkillNext::All,
     14,
     false},
    {"ドラゴンウィング",
     {kWind, kWind, kWind},
     60,
     [](const GameState& s) { return 2 * s[windValue]; },
     "風",
     SkillNext::All,
     15,
     false},
    {"アースシェイク",
     {kEarth, kEarth, kEarth},
     60,
     [](const GameState& s) { return 2 * s[earthValue]; },
     "土",
     SkillNext::All,
     16,
     false},
    {"精霊の歌", {kEarth, kWater, kShield}, 15, nullptr, "", SkillNext::Turn, -1, false},
    {"ディメンショングラビティ",
     {kShield, kShield, kShield},
     88,
     [](const GameState& s) {
       return 2 * (s[waterValue] + s[fireValue] + s[windValue] + s[earthValue]);
     },
     "無",
     SkillNext::All,
     -1,
     true},
}};

const Skill* matchSkill(const std::array<int, 3>& word, const GameState& state) {
  for (const Skill& skill : kSkillTable) {
    const bool sameWord =
        word[0] == skill.word[0] && word[1] == skill.word[1] && word[2] == skill.word[2];
    if (!sameWord || state[mp] < skill.mp) continue;
    if (skill.needsUnlock && state[finalSkillUnlock] != kFinalSkillUnlockMark) continue;
    return &skill;
  }
  return nullptr;
}

}  // namespace tv
