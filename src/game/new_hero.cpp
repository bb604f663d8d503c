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
      {"1", strength}, {"2", intellect}, {"3", agility},    {"4", vitality},
      {"5", magic},    {"6", insight},   {"7", spirit},     {"8", focus},
      {"9", charm},    {"10", strength}, {"11", intellect}, {"12", agility},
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
  for (int slot = strength; slot <= charm; ++slot) hero.add(slot, 5);
  for (int slot = fireValue; slot <= earthValue; ++slot) hero.add(slot, 3);
  hero.heroName = choices.name;

  if (choices.female) {
    hero.set(sex, 1);
    hero.add(agility, 3);
    hero.add(charm, 2);
    hero.add(vitality, -2);
  } else {
    hero.set(sex, 0);
    hero.add(vitality, 3);
    hero.add(strength, 2);
    hero.add(agility, -2);
  }

  if (const auto slot = monthBonus(choices.month)) hero.add(*slot, 1);
  // The day is tested three times over, each test on its own.
  const int day = dayNumber(choices.day).value_or(0);
  if (day >= 11) hero.add(insight, 1);
  if (day >= 21) hero.add(spirit, 1);
  if (day >= 32) hero.add(focus, 1);

  for (const Answer& answer : kAnswers) {
    for (const std::string& chosen : choices.answers) {
      if (chosen != answer.name) continue;
      apply(hero, answer.first);
      apply(hero, answer.second);
    }
  }

  hero.set(faceNo, choices.portrait);
  hero.set(level, 1);
  hero.set(exp, 0);
  hero.set(expNext, 6);
  hero.set(weaponPower, 5);
  deriveCombatValues(hero);
  hero.add(gold, 100);
  hero.set(maxHp, maxHpFor(hero));
  hero.set(hp, hero[maxHp]);
  hero.set(maxMp, maxMpFor(hero));
  hero.set(mp, hero[maxMp]);
  hero.set(floor, 1);
  hero.set(potionA, 5);
  return hero;
}

}  // namespace tv
