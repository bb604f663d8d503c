#include "game/new_hero.h"

#include <algorithm>
#include <utility>

#include "game/derived_values.h"
#include "game/questionnaire.h"

namespace tv {

namespace {

// ASCII spaces, tabs and full-width spaces.
constexpr std::string_view kSpaces[] = {" ", "\t", "　"};

// The text without the spaces around it.
std::string_view withoutSpaces(std::string_view text) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) {
        text.remove_prefix(space.size());
        changed = true;
      }
      if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        changed = true;
      }
    }
  }
  return text;
}

// The value of the digit at the start of the text ("7" or "７"), and its length in bytes.
std::optional<std::pair<int, size_t>> leadingDigit(std::string_view text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') return std::pair{text[0] - '0', size_t{1}};
  // Full-width digits are U+FF10 .. U+FF19: EF BC 90 .. EF BC 99.
  if (text.size() >= 3 && text.starts_with("\xEF\xBC")) {
    const auto last = static_cast<unsigned char>(text[2]);
    if (last >= 0x90 && last <= 0x99) return std::pair{last - 0x90, size_t{3}};
  }
  return std::nullopt;
}

void apply(GameState& hero, const Bonus& bonus) {
  if (bonus.amount != 0) hero.add(bonus.slot, bonus.amount);
}

}  // namespace

std::optional<Slot> monthBonus(std::string_view month) {
  constexpr std::pair<std::string_view, Slot> kMonths[] = {
      {"1", slot::strength}, {"2", slot::intellect}, {"3", slot::agility},    {"4", slot::vitality},
      {"5", slot::magic},    {"6", slot::insight},   {"7", slot::spirit},     {"8", slot::focus},
      {"9", slot::charm},    {"10", slot::strength}, {"11", slot::intellect}, {"12", slot::agility},
  };
  for (const auto& [text, slot] : kMonths) {
    if (month == text) return slot;
  }
  return std::nullopt;
}

std::optional<int> dayNumber(std::string_view day) {
  day = withoutSpaces(day);
  if (day.empty()) return std::nullopt;
  int value = 0;
  while (!day.empty()) {
    const auto digit = leadingDigit(day);
    if (!digit) return std::nullopt;
    value = std::min(value * 10 + digit->first, 9999);
    day.remove_prefix(digit->second);
  }
  return value;
}

GameState newHero(const HeroChoices& choices) {
  GameState hero;
  for (int slot = slot::strength; slot <= slot::charm; ++slot) hero.add(slot, 5);
  for (int slot = slot::fireValue; slot <= slot::earthValue; ++slot) hero.add(slot, 3);
  hero.heroName = choices.name;

  if (choices.female) {
    hero.set(slot::sex, 1);
    hero.add(slot::agility, 3);
    hero.add(slot::charm, 2);
    hero.add(slot::vitality, -2);
  } else {
    hero.set(slot::sex, 0);
    hero.add(slot::vitality, 3);
    hero.add(slot::strength, 2);
    hero.add(slot::agility, -2);
  }

  if (const auto slot = monthBonus(choices.month)) hero.add(*slot, 1);
  // The day is tested three times over, each test on its own.
  const int day = dayNumber(choices.day).value_or(0);
  if (day >= 11) hero.add(slot::insight, 1);
  if (day >= 21) hero.add(slot::spirit, 1);
  if (day >= 32) hero.add(slot::focus, 1);

  for (const Answer& answer : kAnswers) {
    for (const std::string& chosen : choices.answers) {
      if (chosen != answer.name) continue;
      apply(hero, answer.first);
      apply(hero, answer.second);
    }
  }

  hero.set(slot::faceNo, choices.portrait);
  hero.set(slot::level, 1);
  hero.set(slot::exp, 0);
  hero.set(slot::expNext, 6);
  hero.set(slot::weaponPower, 5);
  deriveCombatValues(hero);
  hero.add(slot::gold, 100);
  hero.set(slot::maxHp, maxHpFor(hero));
  hero.set(slot::hp, hero[slot::maxHp]);
  hero.set(slot::maxMp, maxMpFor(hero));
  hero.set(slot::mp, hero[slot::maxMp]);
  hero.set(slot::floor, 1);
  hero.set(slot::potionA, 5);
  return hero;
}

}  // namespace tv
