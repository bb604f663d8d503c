#include "screens/game_screen.h"

namespace tv {

const char* sexCaption(int sex) {
  switch (sex) {
    case 0:
      return "性別 : 男";
    case 1:
      return "性別 : 女";
    default:
      return nullptr;
  }
}

void GameScreen::addPortraits(Rect rect, std::optional<ControlName> frame) {
  for (int n = 1; n <= 9; ++n) {
    Control portrait = picture(hero::kPortraits[n - 1], rect, "portrait_" + decimal(n))
                           .spokenAs("顔絵" + decimal(n))
                           .hidden();
    if (frame) portrait.in(*frame);
    add(std::move(portrait));
  }
}

void GameScreen::showPortrait() {
  for (int n = 1; n <= 9; ++n) setVisible(hero::kPortraits[n - 1], record_[slot::faceNo] == n);
}

void GameScreen::showHeroPanel() {
  showPortrait();
  if (has(hero::kName)) setCaption(hero::kName, record_.heroName);
  if (const char* text = sexCaption(record_[slot::sex]); text && has(hero::kSex)) {
    setCaption(hero::kSex, text);
  }
  const std::pair<const ControlName&, Slot> numbers[] = {
      {hero::kLevel, slot::level}, {hero::kHp, slot::hp},       {hero::kMaxHp, slot::maxHp},
      {hero::kMp, slot::mp},       {hero::kMaxMp, slot::maxMp},
  };
  for (const auto& [name, slot] : numbers) {
    if (has(name)) setCaption(name, decimal(record_[slot]));
  }
}

}  // namespace tv
