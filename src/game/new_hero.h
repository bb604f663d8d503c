// The rules that turn the choices made at character creation into the first record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace tv {

// The most characters a player can give the hero as a name.
inline constexpr int kNameLength = 8;

struct HeroChoices {
  int portrait = 1;
  std::string name;
  bool female = false;
  std::string month;                 // the month list's text, as shown or typed
  std::string day;                   // the day list's text, as shown or typed
  std::vector<std::string> answers;  // the names of the chosen answers
};

// The attribute a birth month raises: its text must be exactly one of "1" .. "12".
std::optional<Slot> monthBonus(std::string_view month);

// A day typed as a whole decimal number, in ASCII or full-width digits, with spaces around it
// allowed; nothing for any other text. Very long numbers are held at 9999.
std::optional<int> dayNumber(std::string_view day);

// Builds the new hero from a record of zeros: base values, name, sex, birthday, answers, then
// the fixed values, the combat values, the money, HP and MP, the floor and the first potions.
GameState newHero(const HeroChoices& choices);

}  // namespace tv
