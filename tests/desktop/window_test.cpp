// The desktop front end offscreen: windows at their designed size, clicks, key preview with a
// focused button and hand-offs between windows. (Drops, made with a real drag, are in
// battle_drag_test.)
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"

namespace {

using tv::desktop::Desktop;

// A screen that records what reaches it.
class Probe : public tv::Screen {
 public:
  static inline std::vector<std::string> events;

  explicit Probe(tv::App& app) : Screen(app, "Probe", "Probe", 3000, 3000) {
    add(tv::picture(tv::ControlName{"Icon"}, {150, 150, 750, 750}, "icon_fire").dragSource());
    add(tv::picture(tv::ControlName{"Area"}, {1500, 150, 750, 750}).dropArea());
    add(tv::button(tv::ControlName{"Button"}, {150, 1500, 1500, 450}, "A & B"));
    add(tv::label(tv::ControlName{"Text"}, {150, 2100, 2700, 300}, "<b>名前</b>"));
    add(tv::button(tv::ControlName{"Tell"}, {1800, 1500, 1050, 450}, "tell"));
    add(tv::label(tv::ControlName{"Link"}, {150, 2500, 1500, 300}, "次へ"));
    on(tv::ControlName{"Link"}, [this] { setCaption(tv::ControlName{"Link"}, "戻る"); });
    on(tv::ControlName{"Tell"}, [this] {
      setCaption(tv::ControlName{"Text"}, "途中");
      this->app().dialogs().message("箱", [this] { setCaption(tv::ControlName{"Text"}, "後"); });
    });
    on(tv::ControlName{"Icon"}, [] { events.push_back("click Icon"); });
    on(tv::ControlName{"Button"}, [] { events.push_back("click Button"); });
    setKeyPreview(true);
  }
  void keyDown(int code, int shift) override {
    events.push_back("key " + std::to_string(code) + " " + std::to_string(shift));
  }
  void dropped(std::string_view target, std::string_view source) override {
    events.push_back("drop " + std::string(source) + " on " + std::string(target));
  }
};

const tv::ScreenRegistry& probeScreens() {
  static const tv::ScreenRegistry registry = {
      "タイトル", {{"タイトル", [](tv::App& app) { return std::make_unique<Probe>(app); }}}};
  return registry;
}

// The application with scripted boxes and rolls in a temporary directory.
struct Game {
  explicit Game(const tv::ScreenRegistry& registry)
      : app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, registry) {}
  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  tv::App app;
};

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }
  void init() { Probe::events.clear(); }

  void titleWindowHasItsDesignedSizeAndCaption() {
    Game game(tv::gameScreens());
    Desktop desktop(game.app);
    desktop.start();
    auto* window = desktop.windowOf("タイトル");
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(441, 616));
    QCOMPARE(window->windowTitle(), QString("TALVERON"));
    auto* picture = window->findChild<QLabel*>("タイトル絵");
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(70, 12, 300, 300));
    QVERIFY(!picture->pixmap().isNull());
  }

  void clickOnAPictureReachesItsHandler() {
    Game game(tv::gameScreens());
    Desktop desktop(game.app);
    desktop.start();
    // At the left edge, which leaves room beside it on the small offscreen screen.
    desktop.windowOf("タイトル")->move(0, 0);
    auto* about = desktop.windowOf("タイトル")->findChild<QLabel*>("ボタンabout");
    QVERIFY(about);
    QTest::mouseClick(about, Qt::LeftButton);
    auto* version = desktop.windowOf("バージョン");
    QVERIFY(version);
    QCOMPARE(version->size(), QSize(312, 170));
    QCOMPARE(version->windowTitle(), QString("バージョン情報"));
    QVERIFY(!about->isEnabled());
    // It opens beside the title, not over it.
    QVERIFY(!version->frameGeometry().intersects(desktop.windowOf("タイトル")->frameGeometry()));
    // The version window's close box gives the title its buttons back.
    version->close();
    QVERIFY(!desktop.windowOf("バージョン"));
    QVERIFY(about->isEnabled());
  }

  void enterAndEscapeCloseTheVersionWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }

  void enterAndEscapeCloseTheVersionWindow() {
    QFETCH(int, key);
    Game game(tv::gameScreens());
    Desktop desktop(game.app);
    desktop.start();
    QTest::mouseClick(desktop.windowOf("タイトル")->findChild<QLabel*>("ボタンabout"),
                      Qt::LeftButton);
    auto* version = desktop.windowOf("バージョン");
    QVERIFY(version);
    // Whether the button has the focus or not.
    QTest::keyClick(version, Qt::Key(key));
    QVERIFY(!desktop.windowOf("バージョン"));
    QVERIFY(desktop.windowOf("タイトル")->findChild<QLabel*>("ボタンabout")->isEnabled());
    QTest::mouseClick(desktop.windowOf("タイトル")->findChild<QLabel*>("ボタンabout"),
                      Qt::LeftButton);
    auto* button = desktop.windowOf("バージョン")->findChild<QPushButton*>("Command1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QVERIFY(!desktop.windowOf("バージョン"));
  }

  void keyPreviewReachesTheScreenWhileAButtonHasFocus() {
    Game game(probeScreens());
    Desktop desktop(game.app);
    desktop.start();
    auto* window = desktop.windowOf("Probe");
    auto* button = window->findChild<QPushButton*>("Button");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("A && B"));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Left);
    // With Shift held the Shift key itself arrives first, as on a real keyboard.
    QTest::keyClick(button, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_A);
    QCOMPARE(Probe::events,
             (std::vector<std::string>{"key 37 0", "key 16 1", "key 40 1", "key 65 0"}));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(Probe::events.back(), std::string("click Button"));
  }

  void aBoxShowsTheWindowsAsTheHandlerLeftThemSoFar() {
    tv::BoxHost drawn;
    tv::headless::ScriptRandom random;
    tv::App app({drawn, random, std::make_shared<tv::MemorySaveStore>()}, probeScreens());
    Desktop desktop(app);
    desktop.start();
    auto* text = desktop.windowOf("Probe")->findChild<QLabel*>("Text");
    QTest::mouseClick(desktop.windowOf("Probe")->findChild<QPushButton*>("Tell"), Qt::LeftButton);
    QVERIFY(desktop.box());
    QCOMPARE(text->text(), QString("途中"));
    QTest::keyClick(desktop.box(), Qt::Key_Return);
    QVERIFY(!desktop.box());
    QCOMPARE(text->text(), QString("後"));
  }

  void labelsShowTextAsPlainText() {
    Game game(probeScreens());
    Desktop desktop(game.app);
    desktop.start();
    auto* text = desktop.windowOf("Probe")->findChild<QLabel*>("Text");
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->text(), QString("<b>名前</b>"));
  }

  // A label that takes the focus draws its text as any other label does, without a text
  // document of its own: not when it opens, nor focused, nor when its text changes.
  void aLabelThatTakesTheFocusHasNoTextDocument() {
    Game game(probeScreens());
    Desktop desktop(game.app);
    desktop.start();
    auto* link = desktop.windowOf("Probe")->findChild<QLabel*>("Link");
    QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    link->setFocus();
    QVERIFY(link->findChildren<QTextDocument*>().isEmpty());
    desktop.click(game.app.front()->id(), "Link");
    QCOMPARE(link->text(), QString("戻る"));
    QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    QVERIFY(link->findChildren<QTextDocument*>().isEmpty());
  }
};

}  // namespace

QTEST_MAIN(WindowTest)
#include "window_test.moc"
