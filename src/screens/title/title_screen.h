// The title screen: new game, continue, credits, version and exit.
#pragma once

#include "ui/screen.h"

namespace tv {

class TitleScreen : public Screen {
 public:
  explicit TitleScreen(App& app);

  // The version screen locks and frees the five picture buttons and the how-to-play entry.
  void setButtonsEnabled(bool enabled);

 private:
  void askForNewGame();
  void continueGame();
  void openCredits();
  void openVersion();
  void exitGame();
};

// The screen that continue opens for a location: village, cave or closing screen; none for
// a location the game does not know.
const char* continueScreenFor(int location);

}  // namespace tv
