#include "game/weapon_name.h"

#include <iterator>
#include <span>

namespace tv {

namespace {

struct WeaponWordList {
  Slot slot;       // where the word number is kept
  Slot attribute;  // what raises it
  std::span<const int> thresholds;
  std::span<const char* const> words;
};

constexpr int kIntellectSteps[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90};
constexpr const char* kIntellectWords[] = {
    "くすんで", "錆びにうもれた",   "見えない", "暗闇の",    "暗黒の",
    "漆黒の",   "大いなる闇に棲む", "大空の",   "天空の",    "天使の",
    "美しき",   "神の宿りし",       "大天使の", "意思をもつ"};

constexpr int kCharmSteps[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90};
constexpr const char* kCharmWords[] = {
    "ありふれた",     "白刃の",     "青白い", "輝く",   "血吸いの", "宝石のちりばめられた",
    "飾り立てられた", "宝石細工の", "光輝く", "神秘の", "神々しき", "邪悪なる",
    "大魔道の"};

constexpr int kStrengthSteps[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 110};
constexpr const char* kStrengthWords[] = {
    "刃こぼれの", "護身用の",   "愛用の",   "豪華な",     "剣士の",   "騎士の",
    "魔法剣士の", "魔道の",     "殺戮者の", "暗殺者の",   "狂戦士の", "邪悪なる",
    "勇者の",     "悪魔殺しの", "竜殺しの", "邪神殺しの", "神殺しの"};

constexpr int kAgilitySteps[] = {20, 25, 30, 35, 40, 45, 50, 60, 70};
constexpr const char* kAgilityWords[] = {"短剣", "小剣",   "長剣",   "刀",   "両刃の剣",
                                         "大剣", "殺人剣", "魔法剣", "神剣", "大精霊の剣"};

constexpr int kSpiritSteps[] = {20, 30, 40, 50, 60, 70, 100};
constexpr const char* kSpiritWords[] = {"粗末", "普通", "補強", "頑丈",
                                        "完全", "魔法", "精霊", "神器"};

static_assert(std::size(kIntellectWords) == std::size(kIntellectSteps) + 1);
static_assert(std::size(kCharmWords) == std::size(kCharmSteps) + 1);
static_assert(std::size(kStrengthWords) == std::size(kStrengthSteps) + 1);
static_assert(std::size(kAgilityWords) == std::size(kAgilitySteps) + 1);
static_assert(std::size(kSpiritWords) == std::size(kSpiritSteps) + 1);

// In the order the name is read: A, B, C, the noun, the grade.
constexpr WeaponWordList kWordLists[] = {
    {slot::weaponNameA, slot::intellect, kIntellectSteps, kIntellectWords},
    {slot::weaponNameB, slot::charm, kCharmSteps, kCharmWords},
    {slot::weaponNameC, slot::strength, kStrengthSteps, kStrengthWords},
    {slot::weaponNameD, slot::agility, kAgilitySteps, kAgilityWords},
    {slot::weaponGrade, slot::spirit, kSpiritSteps, kSpiritWords},
};

const char* wordOf(const GameState& state, const WeaponWordList& list) {
  const int number = state[list.slot];
  return number >= 0 && number < static_cast<int>(list.words.size()) ? list.words[number] : "";
}

}  // namespace

void updateWeaponWords(GameState& state) {
  for (const WeaponWordList& list : kWordLists) {
    const int attribute = state[list.attribute];
    int exceeded = 0;
    while (exceeded < static_cast<int>(list.thresholds.size()) &&
           attribute > list.thresholds[exceeded]) {
      ++exceeded;
    }
    if (exceeded > 0) state.set(list.slot, exceeded);
  }
}

std::string weaponName(const GameState& state) {
  std::string name;
  for (int i = 0; i < 4; ++i) name += wordOf(state, kWordLists[i]);
  return name + "(" + wordOf(state, kWordLists[4]) + ")";
}

}  // namespace tv
