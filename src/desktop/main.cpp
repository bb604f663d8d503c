// TALVERON: the desktop program. It keeps the save file in the working directory.
#include <QApplication>
#include <QIcon>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/qt_dialogs.h"
#include "desktop/save_lock.h"
#include "desktop/window_icon.h"
#include "screens/registry.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Names the desktop entry, so that shells match the windows to the menu's entry and icon.
  QGuiApplication::setDesktopFileName("org.talveron.Talveron");
  tv::desktop::installGameFonts();
  tv::desktop::QtDialogs dialogs;
  // One game per save: a second copy in this directory ends before it reads or writes the save.
  // Where no lock can be made, the game plays as it would without one.
  const tv::desktop::SaveLock lock(".");
  if (lock.state() == tv::desktop::SaveLock::State::HeldByAnother) {
    dialogs.message("このフォルダーではすでにゲームが起動しています。");
    return 1;
  }
  tv::ClockRandom random;
  // The working directory by its relative name: one that has been removed makes the first load
  // or save fail with its box instead of stopping the program here.
  tv::App app({dialogs, random, tv::saveFolder(".")}, tv::gameScreens());
  tv::desktop::Desktop desktop(app);
  // The installed icon at every size of the theme; the built-in picture until the first window
  // has been painted, and where the icon is not installed.
  tv::desktop::setWindowIconThemedAfterFirstPaint(
      QIcon(desktop.pictures().pixmap("window_icon", {64, 64}, 1)), "org.talveron.Talveron");
  dialogs.beforeEachBox([&desktop] { desktop.refresh(); });
  desktop.start();
  if (app.ended()) return 0;
  return qt.exec();
}
