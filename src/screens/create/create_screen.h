// Character creation: portrait, name, sex, birthday and nine questions make the new hero.
#pragma once

#include "game/new_hero.h"
#include "screens/game_screen.h"

namespace tv {

class CreateScreen : public GameScreen {
 public:
  explicit CreateScreen(App& app);

  void load() override;
  // Shows the portrait of the current portrait number and hides the other eight.
  void 顔絵初期化();

 private:
  void 左_Click();
  void 右_Click();
  void 決定_Click();
  void ShowPortraitNumber();
  // What the player has chosen on the screen so far.
  HeroChoices Choices() const;

  int portraitNumber_ = 1;
};

// The box that refuses a name holding a character the save file cannot keep.
std::string nameRefusal(const std::string& character);
// The box that refuses a name too long for the save file.
inline constexpr const char* kNameTooLongText = "名前が長すぎます。";

}  // namespace tv
