// TALVERON: the desktop program. It keeps the save file in the working directory.
#include <QApplication>
#include <cstring>
#include <memory>

#include "desktop/background_saves.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/game_style.h"
#include "desktop/locked_saves.h"
#include "desktop/message_boxes.h"
#include "desktop/no_display.h"
#include "desktop/window_icon.h"
#include "screens/registry.h"

namespace {

// Why the menu launcher could not start the game in the folder for its save (`folder`, or empty
// where there is no home folder to make it in).
std::string noSaveFolderText(const char* folder) {
  if (*folder == '\0') {
    return "ホームフォルダーがわからないため、セーブデータを置くフォルダーを決められませんでした。";
  }
  return QString(
             "セーブデータを置くフォルダー「%1」を作れませんでした。\n"
             "XDG_DATA_HOME の設定と、そのフォルダーに書き込めるかを確かめてください。")
      .arg(QString::fromLocal8Bit(folder))
      .toStdString();
}

// The application object, or one line on stderr and status 1 where there is no display.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
  const tv::desktop::NoDisplayGuard guard;
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  const auto qt = openDisplay(argc, argv);
  // Names the desktop entry, so that shells match the windows to the menu's entry and icon.
  QGuiApplication::setDesktopFileName("org.talveron.Talveron");
  tv::desktop::installGameFonts();
  tv::desktop::installGameStyle();
  tv::desktop::StartBoxes startBoxes;
  // Started from the menu nobody reads the launcher's error output: the game says it instead.
  if (argc == 3 && std::strcmp(argv[1], "--no-save-folder") == 0) {
    startBoxes.message(noSaveFolderText(argv[2]));
    return 1;
  }
  // One game per save: a second copy in this directory ends before it reads or writes the save.
  tv::desktop::SaveLock lock(".");
  if (!tv::desktop::mayStart(lock, startBoxes)) return 1;
  tv::ClockRandom random;
  // The game's boxes are drawn by the desktop and answered when the player does.
  tv::BoxHost boxesDrawn;
  // The working directory by its relative name: one that has been removed makes the first load
  // or save fail with its box instead of stopping the program here.
  auto saves =
      std::make_shared<tv::desktop::LockedSaves>(tv::desktop::savesInBackground("."), lock);
  tv::App app({boxesDrawn, random, saves}, tv::gameScreens());
  saves->tellThrough(app.dialogs());
  tv::desktop::Desktop desktop(app);
  tv::desktop::setWindowIcon(desktop.pictures());
  desktop.start();
  if (app.ended()) return 0;
  return QApplication::exec();
}
