#include "state/game_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tv {

namespace {

struct NamedSlot {
  std::string_view name;
  int slot;
};

constexpr NamedSlot kNamedSlots[] = {
    {"faceNo", slot::faceNo},
    {"sex", slot::sex},
    {"strength", slot::strength},
    {"intellect", slot::intellect},
    {"agility", slot::agility},
    {"vitality", slot::vitality},
    {"magic", slot::magic},
    {"insight", slot::insight},
    {"spirit", slot::spirit},
    {"focus", slot::focus},
    {"charm", slot::charm},
    {"level", slot::level},
    {"exp", slot::exp},
    {"expNext", slot::expNext},
    {"swordAttack", slot::swordAttack},
    {"shieldDefence", slot::shieldDefence},
    {"punchAttack", slot::punchAttack},
    {"kickAttack", slot::kickAttack},
    {"fireValue", slot::fireValue},
    {"waterValue", slot::waterValue},
    {"windValue", slot::windValue},
    {"earthValue", slot::earthValue},
    {"weaponPower", slot::weaponPower},
    {"gold", slot::gold},
    {"hp", slot::hp},
    {"maxHp", slot::maxHp},
    {"mp", slot::mp},
    {"maxMp", slot::maxMp},
    {"weaponNameA", slot::weaponNameA},
    {"weaponNameB", slot::weaponNameB},
    {"weaponNameC", slot::weaponNameC},
    {"weaponNameD", slot::weaponNameD},
    {"weaponGrade", slot::weaponGrade},
    {"floor", slot::floor},
    {"location", slot::location},
    {"posX", slot::posX},
    {"posY", slot::posY},
    {"potionA", slot::potionA},
    {"potionB", slot::potionB},
    {"potionC", slot::potionC},
    {"magicPotionA", slot::magicPotionA},
    {"magicPotionB", slot::magicPotionB},
    {"magicPotionC", slot::magicPotionC},
    {"spiritBody", slot::spiritBody},
    {"spiritAttack", slot::spiritAttack},
    {"spiritDefence", slot::spiritDefence},
    {"spiritAgility", slot::spiritAgility},
    {"spiritSpirit", slot::spiritSpirit},
    {"spiritCharm", slot::spiritCharm},
    {"waterTablet", slot::waterTablet},
    {"fireTablet", slot::fireTablet},
    {"windTablet", slot::windTablet},
    {"earthTablet", slot::earthTablet},
    {"bossId", slot::bossId},
    {"finalSkillUnlock", slot::finalSkillUnlock},
};

}  // namespace

int16_t clampToSlot(long long value) {
  return static_cast<int16_t>(std::clamp<long long>(value, kSlotMin, kSlotMax));
}

std::string_view slotName(int slot) {
  for (const auto& named : kNamedSlots) {
    if (named.slot == slot) return named.name;
  }
  return {};
}

std::optional<int> slotByName(std::string_view name) {
  for (const auto& named : kNamedSlots) {
    if (named.name == name) return named.slot;
  }
  int index = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error == std::errc{} && end == name.data() + name.size() && index >= 0 &&
      index < kSlotCount) {
    return index;
  }
  return std::nullopt;
}

long long roundHalfEven(double x) {
  return std::llround(std::nearbyint(x));
}

}  // namespace tv
