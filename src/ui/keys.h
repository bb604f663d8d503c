// The keys as the game knows them: each front end maps its platform's keys to these codes (the
// cursor keys are 37..40, letters and digits their characters' codes, F1 112) and hands them to
// the game with the modifiers held and whether the press is the key's own repeat.
#pragma once

#include <optional>
#include <string_view>

#include "game/cursor_keys.h"

namespace tv {

enum KeyCode : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyAlt = 18,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyDigit0 = 48,
  kKeyA = 65,
  kKeyF1 = 112,
};

// The modifiers held, as a screen's keyDown is given them.
enum KeyModifier : int {
  kShiftHeld = 1,
  kControlHeld = 2,
  kAltHeld = 4,
};

struct KeyPress {
  int code = 0;
  int modifiers = 0;
  bool repeat = false;  // the key is held down and the platform repeats it
};

// The key of a name as a script writes it: "Tab", "Shift+Tab", "Space", "Enter", "Escape", "F1",
// "Left", "Up", "Right", "Down", "Shift", a digit "0".."9" or a letter "A".."Z"; none for any
// other name.
std::optional<KeyPress> keyNamed(std::string_view name);

// The n-th digit key (1..9) that a press is, or 0.
int digitOf(const KeyPress& press);

}  // namespace tv
