// Windows stay in place: each new screen's window opens centred where the previous one stood,
// kept on the screen; a window opened beside another stands beside it and holds the player there;
// F1 opens the how-to-play page from any screen.
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "desktop/window_place.h"
#include "screens/registry.h"
#include "screens/screen_names.h"
#include "script_services.h"
#include "state/save_store.h"

using tv::desktop::besideOf;
using tv::desktop::centredOn;

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void centredOnThePrevious_data();
  void centredOnThePrevious();
  void besideAnother_data();
  void besideAnother();
  void theFirstWindowOpensInTheMiddleOfTheScreen();
  void theNextScreenTakesThePlaceOfThePrevious();
  void theVersionWindowStandsBesideTheTitleAndHoldsThePlayer();
  void f1OpensTheHowToPlayPageFromAnyScreen();
  void theTitleEntryOpensThePageBesideIt();

 private:
  tv::desktop::ScreenWindow* window(const char* screen) const { return desktop_->windowOf(screen); }
  void pressF1(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
  QRect room() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

  std::shared_ptr<tv::MemorySaveStore> saves_;
  tv::headless::ScriptDialogs dialogs_;
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
};

void WindowPlaceTest::init() {
  saves_ = std::make_shared<tv::MemorySaveStore>();
  dialogs_ = {};
  random_ = {};
  random_.setDefault(2);
  app_ = std::make_unique<tv::App>(tv::Services{dialogs_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  desktop_->start();
}

void WindowPlaceTest::cleanup() {
  desktop_.reset();
  app_.reset();
}

// Frames and rooms as (left, top, width, height).
void WindowPlaceTest::centredOnThePrevious_data() {
  QTest::addColumn<QRect>("previous");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QPoint>("expected");
  const QRect room(0, 0, 1280, 1024);
  QTest::newRow("larger, centred")
      << QRect(400, 300, 441, 616) << QSize(640, 552) << room << QPoint(300, 332);
  QTest::newRow("smaller, centred")
      << QRect(300, 332, 640, 552) << QSize(441, 616) << room << QPoint(399, 300);
  QTest::newRow("past the right and bottom edges")
      << QRect(1000, 800, 200, 200) << QSize(640, 552) << room << QPoint(640, 472);
  QTest::newRow("past the left and top edges")
      << QRect(-50, -20, 100, 100) << QSize(300, 300) << room << QPoint(0, 0);
  QTest::newRow("room with an offset (a panel)")
      << QRect(0, 30, 200, 200) << QSize(400, 400) << QRect(0, 30, 1280, 994) << QPoint(0, 30);
  QTest::newRow("larger than the room: its top left")
      << QRect(0, 0, 400, 300) << QSize(800, 700) << QRect(0, 0, 640, 480) << QPoint(0, 0);
}

void WindowPlaceTest::centredOnThePrevious() {
  QFETCH(QRect, previous);
  QFETCH(QSize, frame);
  QFETCH(QRect, room);
  QFETCH(QPoint, expected);
  QCOMPARE(centredOn(previous, frame, room), expected);
}

void WindowPlaceTest::besideAnother_data() {
  QTest::addColumn<QRect>("other");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QPoint>("expected");
  // The title's frame and the version window's.
  QTest::newRow("room on the right")
      << QRect(100, 100, 441, 616) << QSize(312, 170) << QPoint(549, 100);
  QTest::newRow("no room on the right: on the left")
      << QRect(900, 100, 441, 616) << QSize(312, 170) << QPoint(580, 100);
  QTest::newRow("no room on either side: inside the screen")
      << QRect(100, 100, 1100, 616) << QSize(312, 170) << QPoint(0, 100);
  QTest::newRow("low on the screen: lifted to stay on it")
      << QRect(100, 900, 441, 616) << QSize(600, 440) << QPoint(549, 584);
}

void WindowPlaceTest::besideAnother() {
  QFETCH(QRect, other);
  QFETCH(QSize, frame);
  QFETCH(QPoint, expected);
  QCOMPARE(besideOf(other, frame, QRect(0, 0, 1280, 1024)), expected);
}

void WindowPlaceTest::theFirstWindowOpensInTheMiddleOfTheScreen() {
  const QRect title = window(tv::screens::kTitle)->frameGeometry();
  QVERIFY(room().contains(title));
  // Its decorations are not known before it shows: off by half their width at most.
  const QSize decoration = title.size() - window(tv::screens::kTitle)->size();
  QVERIFY(qAbs(title.center().x() - room().center().x()) <= decoration.width());
  QVERIFY(qAbs(title.center().y() - room().center().y()) <= decoration.height());
}

void WindowPlaceTest::theNextScreenTakesThePlaceOfThePrevious() {
  // From the middle of the screen, and from a corner, where it is kept on the screen.
  for (const QPoint at : {QPoint(400, 200), QPoint(20, 10)}) {
    app_->replaceAll(tv::screens::kTitle);
    desktop_->sync();
    auto* title = window(tv::screens::kTitle);
    title->move(at);
    const QRect stood = title->frameGeometry();
    desktop_->click(app_->front()->id(), "ボタンstaff");
    QApplication::processEvents();
    const auto* staff = window(tv::screens::kStaff);
    QVERIFY(staff && staff->isVisible());
    QVERIFY(!window(tv::screens::kTitle));
    const QRect now = staff->frameGeometry();
    QVERIFY(room().contains(now));
    if (at.x() > 100) {
      QCOMPARE(now.center(), stood.center());
    } else {
      // The credits window is wider than the title's: moved right just enough.
      QCOMPARE(now.left(), room().left());
      QCOMPARE(now.center().y(), stood.center().y());
    }
    QCOMPARE(QApplication::activeWindow(), staff);
  }
}

void WindowPlaceTest::theVersionWindowStandsBesideTheTitleAndHoldsThePlayer() {
  auto* title = window(tv::screens::kTitle);
  title->move(30, 40);
  desktop_->click(app_->front()->id(), "ボタンabout");
  QApplication::processEvents();
  const auto* version = window(tv::screens::kVersion);
  QVERIFY(version && version->isVisible());
  QCOMPARE(version->pos(), QPoint(title->frameGeometry().right() + 1 + 8, 40));
  QCOMPARE(version->windowModality(), Qt::ApplicationModal);
  QCOMPARE(QApplication::activeWindow(), version);
}

void WindowPlaceTest::f1OpensTheHowToPlayPageFromAnyScreen() {
  // Screens that preview keys (the cave) and those that do not (the title, the status screen).
  for (const char* name : {tv::screens::kTitle, tv::screens::kCave, tv::screens::kStatus}) {
    tv::GameState record;
    record.heroName = "アレン";
    record.set(tv::slot::location, 1);
    QVERIFY(saves_->save(record, [](int) { return 1; }));
    app_->replaceAll(name);
    desktop_->sync();
    auto* behind = window(name);
    QVERIFY2(behind, name);
    const tv::ScreenId id = app_->front()->id();
    pressF1(behind);
    QVERIFY2(app_->front() && app_->front()->name() == tv::screens::kHowToPlay, name);
    auto* page = window(tv::screens::kHowToPlay);
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->pos(), besideOf(behind->frameGeometry(), page->size(), room()));
    // The screen behind keeps what it was: its key went to no handler of its own.
    QCOMPARE(app_->find(id), app_->screens().front().get());
    // A second F1 opens no second page.
    pressF1(page);
    QCOMPARE(app_->screens().size(), size_t(2));
    // Closing the page gives the screen behind its keys back.
    desktop_->click(app_->front()->id(), "閉じる");
    QApplication::processEvents();
    QCOMPARE(app_->front()->id(), id);
    QVERIFY(!window(tv::screens::kHowToPlay));
  }
}

void WindowPlaceTest::theTitleEntryOpensThePageBesideIt() {
  auto* title = window(tv::screens::kTitle);
  title->move(0, 0);
  desktop_->click(app_->front()->id(), "遊び方");
  QApplication::processEvents();
  auto* page = window(tv::screens::kHowToPlay);
  QVERIFY(page);
  // Beside the title, never over its pictures.
  QVERIFY(!page->frameGeometry().intersects(title->frameGeometry()));
  QVERIFY(app_->find(tv::screens::kTitle));
}

int main(int argc, char** argv) {
  // Offscreen, a screen of a common desktop's size, with room for a window beside another.
  QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280,
                     "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
    return 1;
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  WindowPlaceTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "window_place_test.moc"
