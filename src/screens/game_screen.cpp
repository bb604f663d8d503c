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

void GameScreen::addPortraits(Rect rect, const std::string& frame) {
  for (int n = 1; n <= 9; ++n) {
    add(picture("顔絵表示" + decimal(n), rect, "portrait_" + decimal(n))
            .spokenAs("顔絵" + decimal(n))
            .hidden()
            .in(frame));
  }
}

void GameScreen::showPortrait() {
  for (int n = 1; n <= 9; ++n) setVisible("顔絵表示" + decimal(n), record_[faceNo] == n);
}

void GameScreen::showHeroPanel() {
  showPortrait();
  if (find("名前")) setCaption("名前", record_.heroName);
  if (const char* text = sexCaption(record_[sex]); text && find("性別")) setCaption("性別", text);
  const std::pair<const char*, int> numbers[] = {
      {"レベル", level},  {"現在HP表示", hp},    {"最大HP表示", maxHp},
      {"現在MP表示", mp}, {"最大MP表示", maxMp},
  };
  for (const auto& [name, slot] : numbers) {
    if (find(name)) setCaption(name, decimal(record_[slot]));
  }
}

}  // namespace tv
