// TALVERON: the desktop program. It keeps the save file in the working directory.
#include <QApplication>
#include <filesystem>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "screens/registry.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  tv::desktop::installGameFonts();
  tv::desktop::Desktop desktop(std::filesystem::current_path(), tv::gameScreens());
  desktop.start();
  if (desktop.app().ended()) return 0;
  return qt.exec();
}
