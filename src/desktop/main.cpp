// TALVERON: the desktop program. It keeps the save file in the working directory.
#include <QApplication>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/qt_dialogs.h"
#include "screens/registry.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  tv::desktop::installGameFonts();
  tv::desktop::QtDialogs dialogs;
  tv::ClockRandom random;
  // The working directory by its relative name: one that has been removed makes the first load
  // or save fail with its box instead of stopping the program here.
  tv::App app({dialogs, random, tv::saveFolder(".")}, tv::gameScreens());
  tv::desktop::Desktop desktop(app);
  dialogs.beforeEachBox([&desktop] { desktop.refresh(); });
  desktop.start();
  if (app.ended()) return 0;
  return qt.exec();
}
