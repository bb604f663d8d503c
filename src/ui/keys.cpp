#include "ui/keys.h"

#include <array>
#include <utility>

namespace tv {

namespace {

constexpr std::string_view kShiftPrefix = "Shift+";

constexpr std::array<std::pair<std::string_view, int>, 12> kNamedKeys{{
    {"Tab", kKeyTab},
    {"Space", kKeySpace},
    {"Enter", kKeyEnter},
    {"Escape", kKeyEscape},
    {"Backspace", kKeyBackspace},
    {"Shift", kKeyShift},
    {"Control", kKeyControl},
    {"F1", kKeyF1},
    {"Left", kKeyLeft},
    {"Up", kKeyUp},
    {"Right", kKeyRight},
    {"Down", kKeyDown},
}};

}  // namespace

std::optional<KeyPress> keyNamed(std::string_view name) {
  KeyPress press;
  if (name.starts_with(kShiftPrefix) && name.size() > kShiftPrefix.size()) {
    press.modifiers = kShiftHeld;
    name.remove_prefix(kShiftPrefix.size());
  }
  if (name.size() == 1 &&
      ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'))) {
    press.code = name[0];
    return press;
  }
  for (const auto& [known, code] : kNamedKeys) {
    if (name == known) {
      press.code = code;
      if (code == kKeyShift) press.modifiers |= kShiftHeld;
      return press;
    }
  }
  return std::nullopt;
}

int digitOf(const KeyPress& press) {
  return press.code > kKeyDigit0 && press.code <= kKeyDigit0 + 9 ? press.code - kKeyDigit0 : 0;
}

}  // namespace tv
