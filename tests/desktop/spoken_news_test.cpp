// What a screen reader is told as it happens, offscreen: the news of every event (the message
// lines that appeared, a focused control's new name) once and in reading order, the news a window
// opens with, windows as frames and pictures as buttons that a screen reader can press.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "desktop/announcer.h"
#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

namespace {

// Every piece of news announced, as the screen reader is sent it.
QStringList& announced() {
  static QStringList news;
  return news;
}

void recordNews(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return;
  if (auto* announcer = dynamic_cast<tv::desktop::Announcer*>(event->object())) {
    announced() << announcer->news();
  }
}

}  // namespace

class SpokenNewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void eachEventsNewLinesAreToldOnceInReadingOrder();
  void aWindowTellsTheNewsItOpensWithWhenItIsActivated();
  void aFocusedControlThatSaysSomethingNewIsTold();
  void theStoryTellsEachPage();
  void windowsAreFramesAndActingPicturesButtonsThatAScreenReaderPresses();

 private:
  void open(const char* screen, std::initializer_list<std::pair<int, int>> values = {});
  void click(const char* control) { desktop_->click(app_->front()->id(), control); }
  QAccessibleInterface* accessible(const char* control) const {
    return QAccessible::queryAccessibleInterface(
        window_->findChild<QWidget*>(QString::fromUtf8(control)));
  }
  QString caption(const char* control) const {
    return QString::fromStdString(app_->front()->find(control)->caption);
  }

  std::shared_ptr<tv::MemorySaveStore> saves_;
  tv::scenario::ScriptDialogs dialogs_;
  tv::scenario::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  tv::desktop::ScreenWindow* window_ = nullptr;
};

void SpokenNewsTest::initTestCase() {
  QAccessible::installUpdateHandler(recordNews);
  QAccessible::setActive(true);
}

void SpokenNewsTest::init() {
  saves_ = std::make_shared<tv::MemorySaveStore>();
  dialogs_ = {};
  random_ = {};
  random_.setDefault(2);  // the battle's first formation; the monsters hit
  app_ = std::make_unique<tv::App>(tv::Services{dialogs_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  announced().clear();
}

void SpokenNewsTest::cleanup() {
  window_ = nullptr;
  desktop_.reset();
  app_.reset();
}

void SpokenNewsTest::open(const char* screen, std::initializer_list<std::pair<int, int>> values) {
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::hp, 30);
  record.set(tv::maxHp, 30);
  record.set(tv::gold, 1000);
  for (const auto& [slot, value] : values) record.set(slot, value);
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  app_->replaceAll(screen);
  desktop_->sync();
  window_ = desktop_->windowOf(screen);
  QVERIFY(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
  announced().clear();
}

void SpokenNewsTest::eachEventsNewLinesAreToldOnceInReadingOrder() {
  open("戦闘");
  click("普通攻撃");
  QCOMPARE(announced(), QStringList{"攻撃対象を選択してください"});
  announced().clear();
  click("ボタン1");
  const QString attack = caption("メッセージ1") + '\n' + caption("メッセージ2");
  QVERIFY(attack.startsWith("アレンは"));
  QCOMPARE(announced(), QStringList{attack});
  // An event that changes no line tells nothing.
  announced().clear();
  click("Image1");
  click("メッセージ1");
  QCOMPARE(announced(), QStringList());
}

void SpokenNewsTest::aWindowTellsTheNewsItOpensWithWhenItIsActivated() {
  tv::GameState record;
  record.heroName = "アレン";
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  app_->replaceAll("戦闘");
  desktop_->sync();
  window_ = desktop_->windowOf("戦闘");
  QVERIFY(QTest::qWaitForWindowActive(window_));
  QTRY_COMPARE(announced().size(), 1);
  QVERIFY(announced().front().endsWith("が現れた\nどうしますか？"));
  // Activated again, it tells nothing more.
  window_->activateWindow();
  QTest::qWait(50);
  QCOMPARE(announced().size(), 1);
}

void SpokenNewsTest::aFocusedControlThatSaysSomethingNewIsTold() {
  open("呪紋師の集落", {{tv::potionA, 2}});
  while (QApplication::focusWidget()->objectName() != "Image5") {
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
  }
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  // The shop opens on its first potion, with the keeper's greeting.
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("薬A"));
  QCOMPARE(announced(), QStringList{"いらっしゃいませ。何を買っていかれますか？"});
  announced().clear();
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  QCOMPARE(announced(), QStringList{"回復薬（小）、3個、１０Ｇ"});
}

void SpokenNewsTest::theStoryTellsEachPage() {
  open("オープニング");
  click("next1");
  QCOMPARE(announced(), QStringList{caption("Label2")});
  QVERIFY(!announced().front().isEmpty());
}

void SpokenNewsTest::windowsAreFramesAndActingPicturesButtonsThatAScreenReaderPresses() {
  open("戦闘");
  QCOMPARE(QAccessible::queryAccessibleInterface(window_)->role(), QAccessible::Window);
  QCOMPARE(QAccessible::queryAccessibleInterface(window_)->text(QAccessible::Name),
           QString("戦闘"));
  // A command, an icon and a drop area are buttons; a drop area stays one when it holds an icon.
  for (const char* control : {"普通攻撃", "火", "Image1"}) {
    QCOMPARE(accessible(control)->role(), QAccessible::Button);
    QVERIFY(accessible(control)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }
  // Pressing the icon holds it (checked); pressing the drop area puts it there.
  accessible("火")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(accessible("火")->state().checked);
  accessible("Image1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(app_->front()->find("Image1")->picture, std::string("icon_fire"));
  QVERIFY(!accessible("火")->state().checked);
  QCOMPARE(accessible("Image1")->role(), QAccessible::Button);
  // A message line and a picture that does nothing are no buttons.
  QCOMPARE(accessible("メッセージ1")->role(), QAccessible::StaticText);
  QCOMPARE(accessible("戦闘背景")->role(), QAccessible::Graphic);
  // The press does what a click does.
  accessible("普通攻撃")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(caption("メッセージ1"), QString("攻撃対象を選択してください"));
}

QTEST_MAIN(SpokenNewsTest)
#include "spoken_news_test.moc"
