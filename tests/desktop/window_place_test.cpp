// Windows stay in place: each new screen's window opens centred where the previous one stood,
// kept on the screen; a window opened beside another stands beside it and holds the player there;
// F1 opens the how-to-play page from any screen. Offscreen, and on an X server with a window
// manager (QT_QPA_PLATFORM=xcb, under with_window_manager.sh), where windows have frames that
// the window manager adds after they are shown.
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
  void centredBackAndForthStaysInPlace();
  void besideAnother_data();
  void besideAnother();
  void theFirstWindowOpensInTheMiddleOfTheScreen();
  void theNextScreenTakesThePlaceOfThePrevious();
  void aWalkThroughEveryScreenAndBackStaysInPlace();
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
  // The screen's window once it is shown and, under a window manager, in its frame.
  tv::desktop::ScreenWindow* shownWindow(const char* screen) const;
  // Moves a shown window's frame, as the player would, and waits until it stands there.
  void moveTo(QWidget* shown, QPoint frame) {
    QVERIFY(shown);
    shown->windowHandle()->setFramePosition(frame);
    QTRY_COMPARE(frameOf(shown).topLeft(), frame);
  }
  // A window's frame as the window system has it.
  static QRect frameOf(const QWidget* shown) { return shown->windowHandle()->frameGeometry(); }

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

// Frames and rooms as (left, top, width, height); a window's size and its frame's margins (left,
// top, right, bottom: openbox's are 1, 20, 1, 1); where its area goes.
void WindowPlaceTest::centredOnThePrevious_data() {
  QTest::addColumn<QRect>("previous");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QMargins>("decoration");
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QPoint>("expected");
  const QRect room(0, 0, 1280, 1024);
  const QMargins none;
  const QMargins openbox(1, 20, 1, 1);
  QTest::newRow("larger, centred")
      << QRect(400, 300, 441, 616) << QSize(640, 552) << none << room << QPoint(300, 332);
  QTest::newRow("smaller, centred: the half pixel to the even side")
      << QRect(300, 332, 640, 552) << QSize(441, 616) << none << room << QPoint(400, 300);
  QTest::newRow("in a frame: its area inside the frame")
      << QRect(400, 300, 443, 637) << QSize(640, 552) << openbox << room << QPoint(301, 352);
  QTest::newRow("past the right and bottom edges")
      << QRect(1000, 800, 200, 200) << QSize(640, 552) << none << room << QPoint(640, 472);
  QTest::newRow("past the right and bottom edges, in a frame")
      << QRect(1000, 800, 200, 200) << QSize(640, 552) << openbox << room << QPoint(639, 471);
  QTest::newRow("past the left and top edges")
      << QRect(-50, -20, 100, 100) << QSize(300, 300) << none << room << QPoint(0, 0);
  QTest::newRow("past the left and top edges, in a frame")
      << QRect(-50, -20, 100, 100) << QSize(300, 300) << openbox << room << QPoint(1, 20);
  QTest::newRow("room with an offset (a panel)")
      << QRect(0, 30, 200, 200) << QSize(400, 400) << none << QRect(0, 30, 1280, 994)
      << QPoint(0, 30);
  QTest::newRow("larger than the room: its top left")
      << QRect(0, 0, 400, 300) << QSize(800, 700) << none << QRect(0, 0, 640, 480) << QPoint(0, 0);
}

void WindowPlaceTest::centredOnThePrevious() {
  QFETCH(QRect, previous);
  QFETCH(QSize, size);
  QFETCH(QMargins, decoration);
  QFETCH(QRect, room);
  QFETCH(QPoint, expected);
  QCOMPARE(centredOn(previous, size, decoration, room), expected);
}

void WindowPlaceTest::centredBackAndForthStaysInPlace() {
  // The title and the creation window, in turn: each half pixel goes back where it came from.
  const QRect room(0, 0, 1280, 1024);
  const QSize sizes[] = {{441, 616}, {640, 552}};
  QRect frame(419, 194, 443, 637);
  const QPoint start = frame.center();
  for (int step = 1; step <= 20; ++step) {
    const QSize size = sizes[step % 2].grownBy({1, 20, 1, 1});
    frame = QRect(centredOn(frame, sizes[step % 2], {1, 20, 1, 1}, room) - QPoint(1, 20), size);
  }
  QVERIFY((frame.center() - start).manhattanLength() <= 1);
}

void WindowPlaceTest::besideAnother_data() {
  QTest::addColumn<QRect>("other");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QMargins>("decoration");
  QTest::addColumn<QPoint>("expected");
  const QMargins none;
  // The title's frame and the version window's.
  QTest::newRow("room on the right")
      << QRect(100, 100, 441, 616) << QSize(312, 170) << none << QPoint(549, 100);
  QTest::newRow("room on the right, in a frame")
      << QRect(100, 100, 443, 637) << QSize(312, 170) << QMargins(1, 20, 1, 1) << QPoint(552, 120);
  QTest::newRow("no room on the right: on the left")
      << QRect(900, 100, 441, 616) << QSize(312, 170) << none << QPoint(580, 100);
  QTest::newRow("no room on either side: inside the screen")
      << QRect(100, 100, 1100, 616) << QSize(312, 170) << none << QPoint(0, 100);
  QTest::newRow("low on the screen: lifted to stay on it")
      << QRect(100, 900, 441, 616) << QSize(600, 440) << none << QPoint(549, 584);
}

void WindowPlaceTest::besideAnother() {
  QFETCH(QRect, other);
  QFETCH(QSize, size);
  QFETCH(QMargins, decoration);
  QFETCH(QPoint, expected);
  QCOMPARE(besideOf(other, size, decoration, QRect(0, 0, 1280, 1024)), expected);
}

void WindowPlaceTest::theFirstWindowOpensInTheMiddleOfTheScreen() {
  const auto* shown = shownWindow(tv::screens::kTitle);
  QVERIFY(shown);
  const QRect title = frameOf(shown);
  QVERIFY(room().contains(title));
  // Its decorations are not known before it shows: off by half their width at most.
  const QSize decoration = title.size() - shown->size();
  QVERIFY(qAbs(title.center().x() - room().center().x()) <= decoration.width());
  QVERIFY(qAbs(title.center().y() - room().center().y()) <= decoration.height());
}

void WindowPlaceTest::theNextScreenTakesThePlaceOfThePrevious() {
  // From the middle of the screen, and from a corner, where it is kept on the screen.
  for (const QPoint at : {QPoint(400, 200), QPoint(20, 10)}) {
    app_->replaceAll(tv::screens::kTitle);
    desktop_->sync();
    moveTo(shownWindow(tv::screens::kTitle), at);
    const QRect stood = frameOf(window(tv::screens::kTitle));
    desktop_->click(app_->front()->id(), "ボタンstaff");
    QApplication::processEvents();
    const auto* staff = shownWindow(tv::screens::kStaff);
    QVERIFY(staff);
    QVERIFY(!window(tv::screens::kTitle));
    const QRect now = frameOf(staff);
    QVERIFY(room().contains(now));
    if (at.x() > 100) {
      // Where a half pixel is left over, it goes to the even side.
      QVERIFY((now.center() - stood.center()).manhattanLength() <= 1);
    } else {
      // The credits window is wider than the title's: moved right just enough.
      QCOMPARE(now.left(), room().left());
      QCOMPARE(now.center().y(), stood.center().y());
    }
    QTRY_COMPARE(QApplication::activeWindow(), staff);
  }
}

void WindowPlaceTest::aWalkThroughEveryScreenAndBackStaysInPlace() {
  // Each screen opened in place of the one before, to the closing screen and back to the title.
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::location, 1);
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  using namespace tv::screens;
  const std::vector<const char*> there = {kTitle,   kStaff,  kCreate, kOpening,
                                          kVillage, kStatus, kItems,  kSpiritBody,
                                          kSkills,  kCave,   kBattle, kClosing};
  std::vector<const char*> walk = there;
  walk.insert(walk.end(), there.rbegin() + 1, there.rend());
  const auto* title = shownWindow(kTitle);
  QVERIFY(title);
  const QPoint start = frameOf(title).center();
  QPoint previous = start;
  QStringList centres;
  for (const char* name : walk) {
    app_->replaceAll(name);
    desktop_->sync();
    const auto* window = shownWindow(name);
    QVERIFY2(window, name);
    const QRect frame = frameOf(window);
    centres << QString("%1 (%2, %3)").arg(name).arg(frame.center().x()).arg(frame.center().y());
    QVERIFY(room().contains(frame));
    // Within a pixel or two: the half pixel of an odd size, and the window manager's rounding.
    const QPoint off = frame.center() - previous;
    QVERIFY2(
        qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
        qPrintable(centres.join(", ") + QString(": off by (%1, %2)").arg(off.x()).arg(off.y())));
    previous = frame.center();
  }
  qInfo("centres: %s", qPrintable(centres.join(", ")));
  // And back where it started: no creep over the walk.
  QVERIFY((previous - start).manhattanLength() <= 2);
}

void WindowPlaceTest::theVersionWindowStandsBesideTheTitleAndHoldsThePlayer() {
  auto* title = shownWindow(tv::screens::kTitle);
  moveTo(title, {30, 40});
  desktop_->click(app_->front()->id(), "ボタンabout");
  QApplication::processEvents();
  const auto* version = shownWindow(tv::screens::kVersion);
  QVERIFY(version);
  QCOMPARE(frameOf(version).topLeft(), QPoint(frameOf(title).right() + 1 + 8, 40));
  QCOMPARE(version->windowModality(), Qt::ApplicationModal);
  QTRY_COMPARE(QApplication::activeWindow(), version);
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
    auto* behind = shownWindow(name);
    QVERIFY2(behind, name);
    const tv::ScreenId id = app_->front()->id();
    pressF1(behind);
    QVERIFY2(app_->front() && app_->front()->name() == tv::screens::kHowToPlay, name);
    auto* page = shownWindow(tv::screens::kHowToPlay);
    QVERIFY(page);
    const QRect frame = frameOf(page);
    QCOMPARE(frame.topLeft(), besideOf(frameOf(behind), frame.size(), {}, room()));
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
  auto* title = shownWindow(tv::screens::kTitle);
  moveTo(title, {0, 0});
  desktop_->click(app_->front()->id(), "遊び方");
  QApplication::processEvents();
  auto* page = shownWindow(tv::screens::kHowToPlay);
  QVERIFY(page);
  // Beside the title, never over its pictures.
  QVERIFY(!frameOf(page).intersects(frameOf(title)));
  QVERIFY(app_->find(tv::screens::kTitle));
}

tv::desktop::ScreenWindow* WindowPlaceTest::shownWindow(const char* screen) const {
  auto* shown = window(screen);
  if (!shown || !QTest::qWaitForWindowExposed(shown)) return nullptr;
  if (QGuiApplication::platformName() == "xcb") {
    // The frame comes with the window manager's answer, after the window is exposed.
    const auto framed = [shown] { return !shown->windowHandle()->frameMargins().isNull(); };
    if (!QTest::qWaitFor(framed, 5000)) return nullptr;
  }
  return shown;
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
  if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  }
  QApplication app(argc, argv);
  WindowPlaceTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "window_place_test.moc"
