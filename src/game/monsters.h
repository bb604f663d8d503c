// The monsters of the spirit cave: what each kind is called, how it fights, what it pays and,
// for the few that can be persuaded, the spirit body it gives the hero.
#pragma once

#include <array>

namespace tv {

// The bonuses a persuaded monster's spirit body adds to the hero.
struct SpiritBonuses {
  int attack = 0;
  int defence = 0;
  int agility = 0;
  int spirit = 0;
  int charm = 0;
};

struct MonsterKind {
  const char* name;
  int attack;
  int defence;
  int hp;
  const char* attackName;
  const char* element;  // "水", "火", "風", "土", "硬" or "無"
  int resistance = 0;   // 0: cannot be persuaded
  int exp;
  int gold;
  SpiritBonuses spiritBody = {};

  // Only a monster that can be persuaded has a spirit body to give.
  bool hasSpiritBody() const { return resistance != 0; }
};

inline constexpr int kMonsterKinds = 14;

// MonsterRoster: kinds 1..14, by type id.
const MonsterKind& monsterKind(int typeId);

// Every kind in type-id order (kind 1 first).
const std::array<MonsterKind, kMonsterKinds>& monsterRoster();

}  // namespace tv
