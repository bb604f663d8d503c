// The six potions, one row each: which count they use, what they restore, what the shop asks,
// and how every screen names and draws them. The battle and the item screen drink them; the
// village sells them.
#pragma once

#include <array>
#include <optional>

#include "game/random.h"
#include "state/game_state.h"

namespace tv {

enum class PotionEffect { Small, Medium, Full };

struct Potion {
  int countSlot;
  int currentSlot;  // hp or mp
  int maximumSlot;  // maxHp or maxMp
  PotionEffect effect;
  int price;                // in the village shop
  const char* priceTag;     // under the potion in the shop
  const char* name;         // the battle panel's tip, and what a screen reader says everywhere
  const char* shopTip;      // the shop's tip
  const char* itemsEffect;  // the item screen's caption and tip
  const char* picture;      // the asset every screen draws it with
};

// 薬A, 薬B, 薬C, 魔法薬A, 魔法薬B, 魔法薬C.
inline constexpr std::array<Potion, 6> kPotions = {{
    {.countSlot = slot::potionA,
     .currentSlot = slot::hp,
     .maximumSlot = slot::maxHp,
     .effect = PotionEffect::Small,
     .price = 10,
     .priceTag = "１０Ｇ",
     .name = "回復薬（小）",
     .shopTip = "ＨＰを１０前後回復",
     .itemsEffect = "ＨＰを約１０回復",
     .picture = "potion_hp_small"},
    {.countSlot = slot::potionB,
     .currentSlot = slot::hp,
     .maximumSlot = slot::maxHp,
     .effect = PotionEffect::Medium,
     .price = 100,
     .priceTag = "１００Ｇ",
     .name = "回復薬（中）",
     .shopTip = "ＨＰを５０前後回復",
     .itemsEffect = "ＨＰを約５０回復",
     .picture = "potion_hp_medium"},
    {.countSlot = slot::potionC,
     .currentSlot = slot::hp,
     .maximumSlot = slot::maxHp,
     .effect = PotionEffect::Full,
     .price = 300,
     .priceTag = "３００Ｇ",
     .name = "回復薬（大）",
     .shopTip = "ＨＰを全回復",
     .itemsEffect = "ＨＰを全回復",
     .picture = "potion_hp_large"},
    {.countSlot = slot::magicPotionA,
     .currentSlot = slot::mp,
     .maximumSlot = slot::maxMp,
     .effect = PotionEffect::Small,
     .price = 20,
     .priceTag = "２０Ｇ",
     .name = "魔法薬（小）",
     .shopTip = "ＭＰを１０前後回復",
     .itemsEffect = "ＭＰを約１０回復",
     .picture = "potion_mp_small"},
    {.countSlot = slot::magicPotionB,
     .currentSlot = slot::mp,
     .maximumSlot = slot::maxMp,
     .effect = PotionEffect::Medium,
     .price = 150,
     .priceTag = "１５０Ｇ",
     .name = "魔法薬（中）",
     .shopTip = "ＭＰを５０前後回復",
     .itemsEffect = "ＭＰを約５０回復",
     .picture = "potion_mp_medium"},
    {.countSlot = slot::magicPotionC,
     .currentSlot = slot::mp,
     .maximumSlot = slot::maxMp,
     .effect = PotionEffect::Full,
     .price = 450,
     .priceTag = "４５０Ｇ",
     .name = "魔法薬（大）",
     .shopTip = "ＭＰを全回復",
     .itemsEffect = "ＭＰを全回復",
     .picture = "potion_mp_large"},
}};

// Whether the dice are reseeded from the clock before a potion's draw: outside a battle they are.
enum class Reseed : bool { No, Yes };

// Drinks one of this potion if the hero holds one: the count goes down by one, then a small
// potion restores d7 + 6 and a medium one d7 + 46, held at the maximum, and a full potion fills
// to the maximum. Returns the amount drunk (0 for a full potion), also when the maximum cut it
// short; nothing, with nothing drawn, when none is held.
std::optional<int> drink(GameState& hero, const Potion& potion, Random& dice, Reseed reseed);

}  // namespace tv
