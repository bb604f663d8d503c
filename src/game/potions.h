// The six potions: which count they use and what they restore. The battle and the item screen
// both drink them; the village sells them.
#pragma once

#include <array>

#include "state/game_state.h"

namespace tv {

enum class PotionEffect { Small, Medium, Full };

struct Potion {
  int countSlot;
  int currentSlot;  // hp or mp
  int maximumSlot;  // maxHp or maxMp
  PotionEffect effect;
};

// 薬A, 薬B, 薬C, 魔法薬A, 魔法薬B, 魔法薬C.
inline constexpr std::array<Potion, 6> kPotions = {{
    {potionA, hp, maxHp, PotionEffect::Small},
    {potionB, hp, maxHp, PotionEffect::Medium},
    {potionC, hp, maxHp, PotionEffect::Full},
    {magicPotionA, mp, maxMp, PotionEffect::Small},
    {magicPotionB, mp, maxMp, PotionEffect::Medium},
    {magicPotionC, mp, maxMp, PotionEffect::Full},
}};

// Restores HP or MP: d7 + 6 for a small potion, d7 + 46 for a medium one, held at the maximum;
// a full potion fills to the maximum. Returns the nominal amount (0 for a full potion). The
// caller draws d7 (1..7) and uses up the count.
int restoreWithPotion(GameState& state, const Potion& potion, int d7);

}  // namespace tv
