// Input that arrives after its screen has closed: the second click of a double-click that changed
// screen, and a drop or a key queued behind it. Such input is still delivered to the old window,
// which lives until the event loop deletes it; it must never reach a screen again.
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "desktop/control_label.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"

namespace {

using tv::desktop::ControlLabel;
using tv::desktop::Desktop;

// Two screens that hand over to each other and note every input that reaches them.
class Relay : public tv::Screen {
 public:
  static inline std::vector<std::string> events;

  Relay(tv::App& app, const char* name, const char* next)
      : Screen(app, name, name, 3000, 3000), next_(next) {
    add(tv::picture(tv::ControlName{"Icon"}, {150, 150, 750, 750}, "icon_fire").dragSource());
    add(tv::picture(tv::ControlName{"Area"}, {1500, 150, 750, 750}).dropArea());
    add(tv::button(tv::ControlName{"Go"}, {150, 1500, 1500, 450}, "go"));
    add(tv::textBox(tv::ControlName{"Box"}, {150, 2100, 1500, 330}));
    on(tv::ControlName{"Go"}, [this] {
      events.push_back("go from " + this->name());
      this->app().close(*this);
      this->app().open(next_);
    });
    setKeyPreview(true);
  }
  void keyDown(int code, int) override {
    events.push_back("key " + std::to_string(code) + " on " + name());
  }

 private:
  void dropped(std::string_view, std::string_view source) override {
    events.push_back("drop " + std::string(source) + " on " + name());
  }

  const char* next_;
};

const tv::ScreenRegistry& relayScreens() {
  static const tv::ScreenRegistry registry = {
      "タイトル",
      {{"タイトル", [](tv::App& app) { return std::make_unique<Relay>(app, "タイトル", "Two"); }},
       {"Two", [](tv::App& app) { return std::make_unique<Relay>(app, "Two", "タイトル"); }}}};
  return registry;
}

// A click as the window system delivers it: a press and a release, queued.
void postClick(QWidget* widget) {
  const QPointF at(5, 5);
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* widget, Qt::Key key, const QString& text = {}) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

class LateInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }
  void init() { Relay::events.clear(); }

  // The title's continue clicked twice before the first click is handled: the village opens
  // once, and the second click reaches no screen.
  void aDoubleClickOnContinueOpensTheVillageOnce() {
    QTemporaryDir dir;
    tv::GameState record;
    record.heroName = "アレン";
    QVERIFY(tv::saveGame(dir.path().toStdString(), record, [](int) { return 1; }));
    tv::headless::ScriptDialogs dialogs;
    tv::headless::ScriptRandom random;
    tv::App app({dialogs, random, tv::saveFolder(dir.path().toStdString())}, tv::gameScreens());
    Desktop desktop(app);
    desktop.start();
    auto* button = desktop.windowOf("タイトル")->findChild<QWidget*>("ボタンcontinue");
    postClick(button);
    postClick(button);
    QCoreApplication::processEvents();
    QCOMPARE(app.screens().size(), size_t(1));
    QCOMPARE(app.front()->name(), std::string("呪紋師の集落"));
    QCOMPARE(dialogs.shown(), 0);
  }

  // A click that brings up a box, followed by clicks and keys for the window under it, queued
  // before the box showed: the box waits for its own answer, and nothing reaches the title.
  void inputQueuedBehindABoxReachesNoScreen() {
    QTemporaryDir dir;
    tv::GameState record;
    record.heroName = "アレン";
    QVERIFY(tv::saveGame(dir.path().toStdString(), record, [](int) { return 1; }));
    tv::BoxHost drawn;
    tv::headless::ScriptRandom random;
    tv::App app({drawn, random, tv::saveFolder(dir.path().toStdString())}, tv::gameScreens());
    Desktop desktop(app);
    desktop.start();
    auto* window = desktop.windowOf("タイトル");
    postClick(window->findChild<QWidget*>("ボタンnewgame"));
    postClick(window->findChild<QWidget*>("ボタンabout"));
    postKey(window->findChild<QWidget*>("ボタンexit"), Qt::Key_Space, " ");
    postKey(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(desktop.box());
    QVERIFY(app.openBox());
    QCOMPARE(app.screens().size(), size_t(1));
    QCOMPARE(app.front()->name(), std::string("タイトル"));
    QVERIFY(!app.ended());
  }

  // The village's status picture double-clicked: the status screen opens, and the second click
  // does not go on to the spirit body, whose picture sits at the same place on the status screen.
  void aDoubleClickOnTheStatusPictureStopsAtTheStatusScreen() {
    QTemporaryDir dir;
    tv::GameState record;
    record.heroName = "アレン";
    record.set(tv::slot::hp, 10);
    record.set(tv::slot::maxHp, 10);
    QVERIFY(tv::saveGame(dir.path().toStdString(), record, [](int) { return 1; }));
    tv::headless::ScriptDialogs dialogs;
    tv::headless::ScriptRandom random;
    tv::App app({dialogs, random, tv::saveFolder(dir.path().toStdString())}, tv::gameScreens());
    Desktop desktop(app);
    app.replaceAll("呪紋師の集落");
    desktop.sync();
    auto* status = desktop.windowOf("呪紋師の集落")->findChild<QWidget*>("Image2");
    postClick(status);
    postClick(status);
    QCoreApplication::processEvents();
    QCOMPARE(app.front()->name(), std::string("ステータス"));
    QCOMPARE(app.screens().size(), size_t(1));
  }

  // A click that changes screen, followed by a second click, a drop, keys and typing for the
  // window that showed the old screen: only the first click is handled.
  void inputQueuedBehindAHandOffReachesNoScreen() {
    tv::headless::ScriptDialogs dialogs;
    tv::headless::ScriptRandom random;
    tv::App app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, relayScreens());
    Desktop desktop(app);
    desktop.start();
    auto* window = desktop.windowOf("タイトル");
    auto* go = window->findChild<QPushButton*>("Go");
    auto* area = window->findChild<ControlLabel*>("Area");
    auto* box = window->findChild<QLineEdit*>("Box");
    const QByteArray payload = QByteArray::number(qulonglong(window->screenId())) + ":Icon";
    QMimeData data;
    data.setData(ControlLabel::mimeType(), payload);

    postClick(go);
    postClick(go);
    QCoreApplication::postEvent(
        area, new QDropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier));
    postKey(window, Qt::Key_Left);
    postKey(box, Qt::Key_A, "a");
    QCoreApplication::processEvents();

    QCOMPARE(Relay::events, std::vector<std::string>{"go from タイトル"});
    QCOMPARE(app.front()->name(), std::string("Two"));
    QCOMPARE(app.screens().size(), size_t(1));
    QVERIFY(!desktop.windowOf("タイトル"));
    // The new screen takes input as usual.
    QTest::mouseClick(desktop.windowOf("Two")->findChild<QPushButton*>("Go"), Qt::LeftButton);
    QCOMPARE(Relay::events.back(), std::string("go from Two"));
  }
};

}  // namespace

QTEST_MAIN(LateInputTest)
#include "late_input_test.moc"
