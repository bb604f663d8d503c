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
    {"faceNo", faceNo},
    {"sex", sex},
    {"strength", strength},
    {"intellect", intellect},
    {"agility", agility},
    {"vitality", vitality},
    {"magic", magic},
    {"insight", insight},
    {"spirit", spirit},
    {"focus", focus},
    {"charm", charm},
    {"level", level},
    {"exp", exp},
    {"expNext", expNext},
    {"swordAttack", swordAttack},
    {"shieldDefence", shieldDefence},
    {"punchAttack", punchAttack},
    {"kickAttack", kickAttack},
    {"fireValue", fireValue},
    {"waterValue", waterValue},
    {"windValue", windValue},
    {"earthValue", earthValue},
    {"weaponPower", weaponPower},
    {"gold", gold},
    {"hp", hp},
    {"maxHp", maxHp},
    {"mp", mp},
    {"maxMp", maxMp},
    {"weaponNameA", weaponNameA},
    {"weaponNameB", weaponNameB},
    {"weaponNameC", weaponNameC},
    {"weaponNameD", weaponNameD},
    {"weaponGrade", weaponGrade},
    {"floor", floor},
    {"location", location},
    {"posX", posX},
    {"posY", posY},
    {"potionA", potionA},
    {"potionB", potionB},
    {"potionC", potionC},
    {"magicPotionA", magicPotionA},
    {"magicPotionB", magicPotionB},
    {"magicPotionC", magicPotionC},
    {"spiritBody", spiritBody},
    {"spiritAttack", spiritAttack},
    {"spiritDefence", spiritDefence},
    {"spiritAgility", spiritAgility},
    {"spiritSpirit", spiritSpirit},
    {"spiritCharm", spiritCharm},
    {"waterTablet", waterTablet},
    {"fireTablet", fireTablet},
    {"windTablet", windTablet},
    {"earthTablet", earthTablet},
    {"bossId", bossId},
    {"finalSkillUnlock", finalSkillUnlock},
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
