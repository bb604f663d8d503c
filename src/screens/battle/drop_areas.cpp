// The three drop areas that spell a skill, and the switching of the command icons.
#include "screens/ability_icons.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"

namespace tv {

void BattleScreen::dropped(std::string_view target, std::string_view source) {
  for (int k = 1; k <= 3; ++k) {
    if (target != battle::kDropAreas[k - 1]) continue;
    control(target).picture = control(source).picture;
    // Only the nine icons have a code; anything else leaves the area's code as it was.
    if (const IconCode code = iconCodeOf(source); code != kNoIcon) dropCode(k) = code;
    dropFilled(k) = 1;
    if (dropFilled(1) == 1 && dropFilled(2) == 1 && dropFilled(3) == 1) {
      setVisible("ボタンスキル発動", true);
    }
  }
}

void BattleScreen::ClearBattleMessages() {
  for (int line = 1; line <= 4; ++line) setMessage(line, "");
  const std::string empty = control("Image4").picture;
  for (int k = 1; k <= 3; ++k) {
    control(battle::kDropAreas[k - 1]).picture = empty;
    dropFilled(k) = 0;
    dropCode(k) = 0;
  }
  setVisible("ボタンスキル発動", false);
}

void BattleScreen::DisableCommands() {
  setCommandsEnabled(false);
}

void BattleScreen::EnableCommands() {
  setCommandsEnabled(true);
}

void BattleScreen::setCommandsEnabled(bool enabled) {
  for (const auto& icon : kAbilityIcons) setEnabled(icon.control, enabled);
  for (const char* name : battle::kCommandPictures) setEnabled(name, enabled);
}

void BattleScreen::setMessage(int line, std::string text) {
  setCaption(battle::kMessageLines[line - 1], std::move(text));
}

}  // namespace tv
