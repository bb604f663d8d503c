// The game for the screen-change figures (bench/screen_changes.sh): the desktop program as the
// player runs it, with its windows, event loop, window icon and background saves in the working
// directory, but every die shows 1, so that the same clicks take the same path on every run (a
// step in the cave meets a monster, and the hero always gets away).
//
//   talveron-scripted-game
//     plays, as talveron does;
//   talveron-scripted-game --where SCREEN [CONTROL]
//     prints the title of SCREEN's window and the centre of CONTROL in it, in pixels, separated
//     by tabs, as the screen opens on the save in the working directory, and ends.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "desktop/background_saves.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/game_style.h"
#include "desktop/window_icon.h"
#include "screens/registry.h"
#include "script_services.h"

namespace {

int where(const char* screenName, const char* controlName) {
  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  random.setDefault(1);
  tv::App app({dialogs, random, tv::saveFolder(".")}, tv::gameScreens());
  app.replaceAll(screenName);
  const tv::Screen* screen = app.find(screenName);
  if (screen && !controlName) {
    std::cout << screen->caption() << '\n';
    return 0;
  }
  const tv::Control* control = screen ? screen->find(controlName) : nullptr;
  if (!control) {
    std::cerr << "talveron-scripted-game: no " << (controlName ? controlName : "screen") << " on "
              << screenName << '\n';
    return 1;
  }
  int left = control->rect.left + control->rect.width / 2;
  int top = control->rect.top + control->rect.height / 2;
  // A control in a frame is placed in the frame.
  for (const tv::Control* frame = control; !frame->parent.empty();) {
    frame = screen->find(frame->parent);
    left += frame->rect.left;
    top += frame->rect.top;
  }
  std::cout << screen->caption() << '\t' << left / tv::kTwipsPerPixel << '\t'
            << top / tv::kTwipsPerPixel << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--where") == 0) {
    return where(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  QApplication qt(argc, argv);
  QGuiApplication::setDesktopFileName("org.talveron.Talveron");
  tv::desktop::installGameFonts();
  tv::desktop::installGameStyle();
  tv::BoxHost boxesDrawn;
  tv::headless::ScriptRandom random;
  random.setDefault(1);
  tv::App app({boxesDrawn, random, tv::desktop::savesInBackground(".")}, tv::gameScreens());
  tv::desktop::Desktop desktop(app);
  tv::desktop::setWindowIcon(desktop.pictures());
  desktop.start();
  if (app.ended()) return 0;
  return QApplication::exec();
}
