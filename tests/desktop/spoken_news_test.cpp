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
#include "game/location.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

class SpokenNewsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void eachEventsNewLinesAreToldOnceInReadingOrder();
  void aWindowTellsTheNewsItOpensWithWhenItIsActivated();
  void aFocusedControlThatSaysSomethingNewIsTold();
  void aReplyTheSameAsTheLastIsToldAgain();
  void theStoryTellsEachPage();
  void theCaveTellsWhereTheHeroStandsAsItChanges();
  void theHowToPlayPageReadsEachTopicAsItOpens();
  void windowsAreFramesAndActingPicturesButtonsThatAScreenReaderPresses();

 private:
  void open(const char* screen, std::initializer_list<std::pair<int, int>> values = {});
  void click(const char* control) { desktop_->click(app_->front()->id(), control); }
  QAccessibleInterface* accessible(const char* control) const {
    return QAccessible::queryAccessibleInterface(
        window_->findChild<QWidget*>(QString::fromUtf8(control)));
  }
  // The news told since the last look: one piece per event at most, else a note of how many.
  QStringList told() {
    const tv::desktop::Announcer& announcer = window_->announcer();
    const int count = announcer.told() - toldBefore_;
    toldBefore_ = announcer.told();
    if (count == 0) return {};
    if (count == 1) return {announcer.news()};
    return {QString("(%1 pieces of news)").arg(count)};
  }
  QString caption(const char* control) const {
    return QString::fromStdString(app_->front()->find(control)->caption);
  }

  std::shared_ptr<tv::MemorySaveStore> saves_;
  tv::headless::ScriptDialogs dialogs_;
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  tv::desktop::ScreenWindow* window_ = nullptr;
  int toldBefore_ = 0;
};

void SpokenNewsTest::init() {
  saves_ = std::make_shared<tv::MemorySaveStore>();
  dialogs_ = {};
  random_ = {};
  random_.setDefault(2);  // the battle's first formation; the monsters hit
  app_ = std::make_unique<tv::App>(tv::Services{dialogs_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  toldBefore_ = 0;
}

void SpokenNewsTest::cleanup() {
  window_ = nullptr;
  desktop_.reset();
  app_.reset();
}

void SpokenNewsTest::open(const char* screen, std::initializer_list<std::pair<int, int>> values) {
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::hp, 30);
  record.set(tv::slot::maxHp, 30);
  record.set(tv::slot::gold, 1000);
  record.set(tv::slot::location, tv::locationCode(tv::Location::Cave));
  record.set(tv::slot::floor, 1);
  for (const auto& [slot, value] : values) record.set(slot, value);
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  app_->replaceAll(screen);
  desktop_->sync();
  window_ = desktop_->windowOf(screen);
  QVERIFY(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
  toldBefore_ = window_->announcer().told();
}

void SpokenNewsTest::eachEventsNewLinesAreToldOnceInReadingOrder() {
  random_.queue(4);  // three slimes
  open("戦闘");
  click("普通攻撃");
  QCOMPARE(told(), QStringList{"攻撃対象を選択してください"});
  click("ボタン1");
  QStringList lines;
  for (const char* line : {"メッセージ1", "メッセージ2", "メッセージ3", "メッセージ4"}) {
    if (!caption(line).isEmpty()) lines << caption(line);
  }
  QVERIFY(lines.front().startsWith("アレンは"));
  QCOMPARE(told(), QStringList{lines.join('\n')});
  // An event that changes no line tells nothing.
  click("Image1");
  click("メッセージ1");
  QCOMPARE(told(), QStringList());
}

void SpokenNewsTest::aWindowTellsTheNewsItOpensWithWhenItIsActivated() {
  tv::GameState record;
  record.heroName = "アレン";
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  app_->replaceAll("戦闘");
  desktop_->sync();
  window_ = desktop_->windowOf("戦闘");
  QVERIFY(QTest::qWaitForWindowActive(window_));
  const QStringList opening = told();
  QCOMPARE(opening.size(), 1);
  QVERIFY2(opening.front().endsWith("が現れた\nどうしますか？"), qPrintable(opening.front()));
  // Activated again, it tells nothing more.
  window_->activateWindow();
  QTest::qWait(50);
  QCOMPARE(told(), QStringList());
}

void SpokenNewsTest::aFocusedControlThatSaysSomethingNewIsTold() {
  open("呪紋師の集落", {{tv::slot::potionA, 2}});
  while (QApplication::focusWidget()->objectName() != "Image5") {
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
  }
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  // The shop opens on its first potion, with the keeper's greeting.
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("薬A"));
  QCOMPARE(told(), QStringList{"いらっしゃいませ。何を買っていかれますか？"});
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
  QCOMPARE(told(), QStringList{"回復薬（小）、3個、１０Ｇ"});
}

void SpokenNewsTest::aReplyTheSameAsTheLastIsToldAgain() {
  // Two gifts to the temple get the same thanks, and the third, with the gold gone, the same
  // refusal twice: each is told once, as it is said.
  open("呪紋師の集落", {{tv::slot::gold, 200}});
  click("image8");
  QCOMPARE(told(), QStringList{caption("メッセージボックス")});
  const QStringList thanks{"祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。"};
  const QStringList refusal{"寄付金がたりないようじゃのぉ"};
  for (const QStringList& reply : {thanks, thanks, refusal, refusal}) {
    click("寄付");
    QCOMPARE(told(), reply);
  }
  // The gold shown changed, the reply did not: an event that says nothing tells nothing.
  click("メッセージボックス");
  QCOMPARE(told(), QStringList());

  // A key that the cave answers on the cell the hero stands on (the hint, then the cell again)
  // says the same encounter twice.
  open("精霊の洞窟", {{tv::slot::posX, 0}, {tv::slot::posY, 1}});
  for (int i = 0; i < 2; ++i) {
    random_.queue(1);  // a monster
    QTest::keyClick(window_, Qt::Key_A);
    QCOMPARE(told(), QStringList{"モンスターと遭遇した！"});
  }
  QCOMPARE(dialogs_.shown(), 2);
}

void SpokenNewsTest::theStoryTellsEachPage() {
  open("オープニング");
  click("next1");
  QVERIFY(!caption("Label2").isEmpty());
  QCOMPARE(told(), QStringList{caption("Label2")});
}

void SpokenNewsTest::theCaveTellsWhereTheHeroStandsAsItChanges() {
  // The hero opens on the stairs up, with the outer wall on his left.
  open("精霊の洞窟", {{tv::slot::posX, 0}, {tv::slot::posY, 0}});
  QCOMPARE(window_->announcer().news(), QString("地下 1 階\nX = 0\nY = 0"));
  // A wall says so; a step tells the coordinate it changed (no monster comes).
  QTest::keyClick(window_, Qt::Key_Left);
  QCOMPARE(told(), QStringList{"壁"});
  QTest::keyClick(window_, Qt::Key_Down);
  QCOMPARE(caption("縦座標label"), QString("Y = 1"));
  QCOMPARE(told(), QStringList{"Y = 1"});
  QCOMPARE(dialogs_.shown(), 0);
}

void SpokenNewsTest::theHowToPlayPageReadsEachTopicAsItOpens() {
  open("遊び方");
  QVERIFY(caption("本文").startsWith("マウス："));
  QCOMPARE(window_->announcer().news(), caption("本文"));
  // The battle's topic, with the example of a skill under it.
  click("戦闘");
  QVERIFY(caption("例の説明").contains("→"));
  QCOMPARE(told(), QStringList{caption("本文") + "\n" + caption("例の説明")});
  click("説得");
  QCOMPARE(told(), QStringList{caption("本文")});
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
