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
  void showFirstPortrait();

 private:
  void previousPortrait();
  void nextPortrait();
  void createHero();
  void showPortraitNumber();
  // What the player has chosen on the screen so far.
  HeroChoices choices() const;

  int portraitNumber_ = 1;
};

// The box that refuses a name holding a character the save file cannot keep.
std::string nameRefusal(const std::string& character);

}  // namespace tv
