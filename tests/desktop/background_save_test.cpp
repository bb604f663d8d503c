// The save of a screen change, written in the background while the next window is built: the new
// window shows only once the save is on disk, a save that fails shows its box over the window
// being left and ends the program, the program's end waits for the save, and a program killed
// while saving leaves a whole save.
#include <signal.h>
#include <sys/stat.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "desktop/background_saves.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "screens/screen_names.h"
#include "script_services.h"
#include "state/save_file.h"
#include "ui/screen.h"

namespace {

using tv::desktop::Desktop;
using tv::desktop::ScreenWindow;

// The desktop's store, each save written in the background but its result known only when it is
// waited for: the screen change always goes on before the save has been seen to land.
class LateSaves : public tv::desktop::BackgroundSaves {
 public:
  using BackgroundSaves::BackgroundSaves;
  std::future<bool> startSave(const tv::GameState& state,
                              const tv::FillerSource& fillers) override {
    auto saving = std::make_shared<std::future<bool>>(BackgroundSaves::startSave(state, fillers));
    return std::async(std::launch::deferred, [saving] { return saving->get(); });
  }
};

// The desktop's store, or LateSaves where `late`.
std::shared_ptr<tv::SaveStore> savesOf(bool late, const QString& dir) {
  if (late) return std::make_shared<LateSaves>(dir.toStdString());
  return tv::desktop::savesInBackground(dir.toStdString());
}

// The captions of the game's windows on screen.
QStringList shownWindows() {
  QStringList shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<ScreenWindow*>(widget) && widget->isVisible()) {
      shown << widget->windowTitle();
    }
  }
  shown.sort();
  return shown;
}

// Notes every game window as it is shown, with the save on disk at that moment.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(std::filesystem::path dir) : dir_(std::move(dir)) {
    qApp->installEventFilter(this);
  }
  ~ShowWatch() override { qApp->removeEventFilter(this); }
  QStringList shown;
  std::vector<std::optional<tv::GameState>> savedThen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && dynamic_cast<ScreenWindow*>(watched)) {
      shown << static_cast<QWidget*>(watched)->windowTitle();
      savedThen.push_back(tv::loadGame(dir_));
    }
    return false;
  }

 private:
  std::filesystem::path dir_;
};

tv::GameState hero() {
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::hp, 30);
  record.set(tv::slot::maxHp, 33);
  record.set(tv::slot::gold, 340);
  return record;
}

ino_t inodeOf(const std::filesystem::path& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Two records told apart by their gold; the second one's long name makes its file large, so that
// writing it takes a while.
tv::GameState savedRecord(int which) {
  tv::GameState record = hero();
  record.set(tv::slot::gold, which);
  if (which == 2) {
    std::string name;
    for (int i = 0; i < 200000; ++i) name += "ア";
    record.heroName = name;
  }
  return record;
}

// The program that is killed: saves the two records in turn through the desktop's store, for
// ever, and says on stdout when each save starts.
int saveForEver(const char* dir) {
  tv::desktop::BackgroundSaves saves(dir);
  for (int n = 0;; ++n) {
    std::cout << "saving" << std::endl;
    saves.startSave(savedRecord(1 + n % 2), [](int) { return 1; }).get();
  }
}

// The program that ends at once: village to cave, and out of main with the save still on its way.
int changeScreenAndEnd(const char* dir) {
  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  tv::App app({dialogs, random, tv::desktop::savesInBackground(dir)}, tv::gameScreens());
  app.replaceAll(tv::screens::kVillage);
  app.click(app.front()->id(), "Image7");
  return app.front()->name() == tv::screens::kCave ? 0 : 1;
}

// A hero saved in a folder of its own, and the village on screen, its store the desktop's or
// LateSaves where `late`.
struct VillageOnScreen {
  explicit VillageOnScreen(bool late)
      : app({boxes, random, savesOf(late, dir.path())}, tv::gameScreens()), desktop(app) {
    app.replaceAll(tv::screens::kVillage);
    desktop.sync();
  }
  QTemporaryDir dir;
  std::filesystem::path folder = dir.path().toStdString();
  bool heroSaved = tv::saveGame(folder, hero(), [](int) { return 1; });
  tv::BoxHost boxes;  // drawn by the desktop
  tv::headless::ScriptRandom random;
  tv::App app;
  Desktop desktop;
};

class BackgroundSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }

  void landing_data() {
    QTest::addColumn<bool>("late");
    QTest::newRow("in the background") << false;
    QTest::newRow("landing late") << true;
  }

  // Village to cave: the cave's window shows once its record is on disk, as a new file.
  void theNextWindowShowsOnceTheSaveIsOnDisk_data() { landing_data(); }
  void theNextWindowShowsOnceTheSaveIsOnDisk() {
    QFETCH(bool, late);
    VillageOnScreen on(late);
    QVERIFY(on.heroSaved);
    const ino_t before = inodeOf(on.folder / tv::kSaveFileName);
    const tv::GameState villageRecord = *on.app.front()->record();

    ShowWatch watch(on.folder);
    on.desktop.click(on.app.front()->id(), "Image7");
    QCOMPARE(on.app.front()->name(), std::string(tv::screens::kCave));
    QCOMPARE(watch.shown, QStringList{QString::fromStdString(on.app.front()->caption())});
    QVERIFY(watch.savedThen.front() == villageRecord);
    QVERIFY(inodeOf(on.folder / tv::kSaveFileName) != before);
    QVERIFY(tv::loadGame(on.folder) == villageRecord);
    QCOMPARE(shownWindows(), watch.shown);
    QVERIFY(!on.desktop.box());
    QVERIFY(!on.app.ended());
  }

  // The save of village to cave cannot be written (a directory that is not empty stands where
  // its temporary file goes): the box shows over the village as it was, the cave's window never
  // shows, the save stays as it was and the program ends.
  void aFailedSaveShowsItsBoxOverTheWindowLeft_data() { landing_data(); }
  void aFailedSaveShowsItsBoxOverTheWindowLeft() {
    QFETCH(bool, late);
    VillageOnScreen on(late);
    QVERIFY(on.heroSaved);
    const QStringList village = shownWindows();
    QCOMPARE(village.size(), 1);
    std::filesystem::create_directories(on.folder / "tv_data.tmp" / "kept");
    const auto saved = tv::loadGame(on.folder);

    ShowWatch watch(on.folder);
    on.desktop.click(on.app.front()->id(), "Image7");
    QVERIFY(on.desktop.box());
    QCOMPARE(on.desktop.box()->text(), QString(tv::kSaveFailedText));
    QCOMPARE(shownWindows(), village);
    QVERIFY(!on.app.ended());
    // Nothing reaches a window under the box, the new screen's hidden one included.
    on.desktop.activate(on.app.front()->id(), "Image2");
    on.desktop.click(on.app.front()->id(), "Image2");
    QCOMPARE(on.app.front()->name(), std::string(tv::screens::kCave));
    on.desktop.answerBox(on.app.openBox()->id, true);
    QVERIFY(watch.shown.isEmpty());
    QVERIFY(on.app.ended());
    QVERIFY(on.app.screens().empty());
    QVERIFY(shownWindows().isEmpty());
    QVERIFY(tv::loadGame(on.folder) == saved);
  }

  // The program ending just after a screen change waits for its save: the new save is there,
  // whole, and no temporary file is left.
  void theProgramEndsOnlyOnceTheSaveHasLanded() {
    QTemporaryDir dir("ending-while-saving-XXXXXX");
    const std::filesystem::path folder = dir.path().toStdString();
    QVERIFY(tv::saveGame(folder, hero(), [](int) { return 1; }));
    const ino_t before = inodeOf(folder / tv::kSaveFileName);
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {"--change-screen-and-end", dir.path()}),
             0);
    QVERIFY(inodeOf(folder / tv::kSaveFileName) != before);
    QVERIFY(tv::loadGame(folder));
    QVERIFY(!std::filesystem::exists(folder / "tv_data.tmp"));
  }

  // A program saving over and over, killed at points spread over the saves it starts: tv_data is
  // always one of the two records whole, and the next program saves over what was left.
  void aProgramKilledWhileSavingLeavesAWholeSave() {
    // In the working directory: on a disk, where flushing takes its time.
    QTemporaryDir dir("killed-while-saving-XXXXXX");
    const std::filesystem::path folder = dir.path().toStdString();
    QVERIFY(tv::saveGame(folder, savedRecord(1), [](int) { return 1; }));
    // After which save's start (counted from 1), and how long after it, the program is killed.
    struct KillPoint {
      int save;
      int microseconds;
    };
    const KillPoint kills[] = {{1, 0},     {1, 200},   {2, 500},   {2, 1000},  {3, 2000},
                               {3, 3000},  {4, 5000},  {4, 8000},  {5, 12000}, {5, 20000},
                               {2, 100},   {2, 300},   {3, 1500},  {3, 4000},  {4, 6500},
                               {4, 10000}, {5, 15000}, {6, 25000}, {6, 40000}, {7, 60000}};
    for (const KillPoint& kill : kills) {
      QProcess saving;
      saving.start(QCoreApplication::applicationFilePath(), {"--save-for-ever", dir.path()});
      QVERIFY(saving.waitForStarted());
      for (int started = 0; started < kill.save;) {
        if (!saving.canReadLine()) QVERIFY(saving.waitForReadyRead(10000));
        while (started < kill.save && saving.canReadLine()) {
          saving.readLine();
          ++started;
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(kill.microseconds));
      ::kill(static_cast<pid_t>(saving.processId()), SIGKILL);
      QVERIFY(saving.waitForFinished());
      const auto left = tv::loadGame(folder);
      QVERIFY2(
          left && (*left == savedRecord(1) || *left == savedRecord(2)),
          qPrintable(QString("killed %1 us into save %2").arg(kill.microseconds).arg(kill.save)));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--save-for-ever") return saveForEver(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--change-screen-and-end") {
    return changeScreenAndEnd(argv[2]);
  }
  QApplication application(argc, argv);
  BackgroundSaveTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "background_save_test.moc"
