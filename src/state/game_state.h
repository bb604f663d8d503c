// The hero's whole lasting state: 101 signed 16-bit slots and the hero's name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/shared_text.h"

namespace tv {

// Slot indices of the record. Every screen names slots by these constants,
// always as slot::name, so that floor, exp and level never meet <cmath>.
namespace slot {
enum Slot : int {
  faceNo = 0,
  sex = 1,
  strength = 2,
  intellect = 3,
  agility = 4,
  vitality = 5,
  magic = 6,
  insight = 7,
  spirit = 8,
  focus = 9,
  charm = 10,
  level = 11,
  exp = 12,
  expNext = 13,
  swordAttack = 14,
  shieldDefence = 15,
  punchAttack = 16,
  kickAttack = 17,
  fireValue = 18,
  waterValue = 19,
  windValue = 20,
  earthValue = 21,
  weaponPower = 22,
  gold = 23,
  hp = 24,
  maxHp = 25,
  mp = 26,
  maxMp = 27,
  weaponNameA = 28,
  weaponNameB = 29,
  weaponNameC = 30,
  weaponNameD = 31,
  weaponGrade = 32,
  floor = 33,
  location = 34,
  posX = 35,
  posY = 36,
  potionA = 37,
  potionB = 38,
  potionC = 39,
  magicPotionA = 40,
  magicPotionB = 41,
  magicPotionC = 42,
  spiritBody = 43,
  spiritAttack = 44,
  spiritDefence = 45,
  spiritAgility = 46,
  spiritSpirit = 47,
  spiritCharm = 48,
  waterTablet = 50,
  fireTablet = 51,
  windTablet = 52,
  earthTablet = 53,
  bossId = 54,
  learntSkill = 55,  // 55..71, one slot per learnable skill
  finalSkillUnlock = 72,
};
}  // namespace slot
using slot::Slot;

inline constexpr int kSlotCount = 101;
inline constexpr int kSlotMin = -32768;
inline constexpr int kSlotMax = 32767;

// Holds a value at the 16-bit limits instead of wrapping around.
int16_t clampToSlot(long long value);

struct GameState {
  std::array<int16_t, kSlotCount> values{};
  SharedText heroName;  // shared by the record's copies

  int operator[](int slot) const { return values.at(slot); }
  void set(int slot, long long value) { values.at(slot) = clampToSlot(value); }
  void add(int slot, long long amount) {
    set(slot, static_cast<long long>(values.at(slot)) + amount);
  }

  bool operator==(const GameState&) const = default;
};

// The record name of a slot ("strength"), or empty for the unnamed slots 49 and 55..100
// (the learnt-skill slots are named by index).
std::string_view slotName(int slot);
// A slot by record name or by decimal index "0".."100".
std::optional<int> slotByName(std::string_view name);

// R(x): rounds to the nearest integer, halves to the even neighbour.
long long roundHalfEven(double x);

}  // namespace tv
