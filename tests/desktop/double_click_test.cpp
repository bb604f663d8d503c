// A double-click never skips a step: the second click of a double-click does not reach a
// control that the first click brought up under the pointer, and clicks after the double-click
// interval, or on a control that was there all along, arrive as always.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <filesystem>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "script_services.h"

namespace {

// Two steps in one place, as the battle's 次へ buttons: "First" gives way to "Second".
class Steps : public tv::Screen {
 public:
  static inline std::vector<std::string> events;

  explicit Steps(tv::App& app) : Screen(app, "Steps", "Steps", 3000, 3000) {
    add(tv::button(tv::ControlName{"First"}, {150, 150, 1500, 450}, "次へ"));
    add(tv::button(tv::ControlName{"Second"}, {150, 150, 1500, 450}, "次へ").hidden());
    add(tv::button(tv::ControlName{"Shop"}, {150, 1500, 1500, 450}, "買う"));
    on(tv::ControlName{"First"}, [this] {
      events.push_back("First");
      setVisible(tv::ControlName{"First"}, false);
      setVisible(tv::ControlName{"Second"}, true);
    });
    on(tv::ControlName{"Second"}, [] { events.push_back("Second"); });
    on(tv::ControlName{"Shop"}, [] { events.push_back("Shop"); });
  }
};

const tv::ScreenRegistry& stepScreens() {
  static const tv::ScreenRegistry registry = {
      "タイトル", {{"タイトル", [](tv::App& app) { return std::make_unique<Steps>(app); }}}};
  return registry;
}

// A press and a release at the widget's centre, at the given times in milliseconds, as the
// window system stamps them.
void clickAt(QWidget* widget, quint64 pressedAt, quint64 releasedAt) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  press.setTimestamp(pressedAt);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  release.setTimestamp(releasedAt);
  QApplication::sendEvent(widget, &release);
}

struct Game {
  Game()
      : app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, stepScreens()),
        desktop(app) {
    desktop.start();
  }
  QWidget* widget(const char* name) { return desktop.windowOf("Steps")->findChild<QWidget*>(name); }
  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  tv::App app;
  tv::desktop::Desktop desktop;
};

class DoubleClickTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { Steps::events.clear(); }

  void theSecondClickMissesTheStepTheFirstBroughtUp_data() {
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addColumn<quint64>("secondPress");
    QTest::addColumn<bool>("reaches");
    // The first click is pressed at 10000 and released at 10080.
    QTest::newRow("at once") << quint64(10100) << false;
    QTest::newRow("just inside the interval") << 10080 + interval - 1 << false;
    QTest::newRow("once the interval is over") << 10080 + interval << true;
  }

  void theSecondClickMissesTheStepTheFirstBroughtUp() {
    QFETCH(quint64, secondPress);
    QFETCH(bool, reaches);
    Game game;
    clickAt(game.widget("First"), 10000, 10080);
    QVERIFY(game.widget("Second")->isVisible());
    clickAt(game.widget("Second"), secondPress, secondPress + 80);
    const std::vector<std::string> both{"First", "Second"};
    QCOMPARE(Steps::events, reaches ? both : std::vector<std::string>{"First"});
  }

  // A double-click buys twice: the shop's button was there before either click.
  void aControlThatStaysTakesBothClicks() {
    Game game;
    clickAt(game.widget("Shop"), 10000, 10080);
    clickAt(game.widget("Shop"), 10150, 10230);
    QCOMPARE(Steps::events, (std::vector<std::string>{"Shop", "Shop"}));
  }
};

}  // namespace

QTEST_MAIN(DoubleClickTest)
#include "double_click_test.moc"
