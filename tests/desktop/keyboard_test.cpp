// The game from the keyboard, offscreen: the Tab order, Space and Enter doing what a click does,
// the arrow keys among option buttons, the cave's keys and the battle's icons held and dropped.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "game/location.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

namespace {

QString widgetName(const QWidget* widget) {
  return widget ? widget->objectName() : QStringLiteral("(none)");
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aWindowOpensWithTheFocusOnTheControlThatMatters_data();
  void aWindowOpensWithTheFocusOnTheControlThatMatters();
  void aBoxTakesTheFocusFromTheControlFocusedOnOpening();
  void theFocusComesBackWhenASideWindowCloses();
  void tabVisitsTheControlsInReadingOrderSkippingHiddenOnes();
  void theFocusMarkShowsFromTheKeyboardUntilTheMouse();
  void spaceAndEnterDoWhatAClickDoes();
  void arrowKeysMoveBetweenTheOptionsOfAGroup();
  void aListTakesWhatIsTypedAndStepsWithTheCursorKeysAndTheWheel();
  void aListDropsDownItsEntriesAndGivesTheGameThePickedOne();
  void theCaveTakesEveryKeyButTabAndTheFocusedControlsSpaceAndEnter();
  void aBattleIconIsHeldDroppedWithADigitAndPutBackWithEscape();
  void aHeldIconGoesOntoAFocusedDropArea();
  void aHeldIconThatLocksIsPutBack();
  void aHeldKeyActivatesAControlOnlyOnce();
  void aHeldKeyDoesNotAnswerABox();
  void aLostFocusGoesOnceToTheControlThatMatters_data();
  void aLostFocusGoesOnceToTheControlThatMatters();
  void enterOrEscapeClosesTheLastClosingPage();

 private:
  // Opens `screen` on a record saved with these values, in a window of its own.
  void open(const char* screen, std::initializer_list<std::pair<int, int>> values = {});
  // Presses a key where the keyboard focus is, as the window system delivers it.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The presses that follow while a key is held down.
  static void repeat(int key, int times);
  QString focused() const { return widgetName(QApplication::focusWidget()); }
  // The names Tab visits from the control focused on opening, once round.
  QStringList tabRound();
  // Tabs to the control.
  void focusOn(const char* name);
  // A game whose boxes the desktop draws and the keys answer, instead of the script.
  void useDrawnBoxes();
  const tv::Control& control(const char* name) const { return *app_->front()->find(name); }

  std::shared_ptr<tv::MemorySaveStore> saves_;
  tv::headless::ScriptDialogs dialogs_;
  tv::BoxHost drawnBoxes_;
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  tv::desktop::ScreenWindow* window_ = nullptr;
};

void KeyboardTest::init() {
  saves_ = std::make_shared<tv::MemorySaveStore>();
  dialogs_ = {};
  random_ = {};
  random_.setDefault(2);  // no monster in the cave, and the battle's first formation
  app_ = std::make_unique<tv::App>(tv::Services{dialogs_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
}

void KeyboardTest::cleanup() {
  window_ = nullptr;
  desktop_.reset();
  app_.reset();
}

void KeyboardTest::open(const char* screen, std::initializer_list<std::pair<int, int>> values) {
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::hp, 30);
  record.set(tv::slot::maxHp, 30);
  for (const auto& [slot, value] : values) record.set(slot, value);
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  app_->replaceAll(screen);
  desktop_->sync();
  window_ = desktop_->windowOf(screen);
  QVERIFY(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
}

void KeyboardTest::press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), modifiers);
}

void KeyboardTest::repeat(int key, int times) {
  for (int i = 0; i < times; ++i) {
    QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", true);
    if (QWidget* focused = QApplication::focusWidget()) QApplication::sendEvent(focused, &held);
  }
}

QStringList KeyboardTest::tabRound() {
  QStringList names{focused()};
  for (int i = 0; i < 100; ++i) {
    press(Qt::Key_Tab);
    if (focused() == names.first()) break;
    names << focused();
  }
  return names;
}

void KeyboardTest::useDrawnBoxes() {
  desktop_.reset();
  app_ = std::make_unique<tv::App>(tv::Services{drawnBoxes_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
}

void KeyboardTest::focusOn(const char* name) {
  for (int i = 0; i < 40 && focused() != name; ++i) press(Qt::Key_Tab);
  QCOMPARE(focused(), QString(name));
}

void KeyboardTest::aWindowOpensWithTheFocusOnTheControlThatMatters_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("focus");  // "(window)" for no control
  QTest::newRow("title") << "タイトル"
                         << "ボタンnewgame";
  QTest::newRow("creation: the name first") << "キャラクター作成"
                                            << "名前";
  QTest::newRow("story") << "オープニング"
                         << "next1";
  QTest::newRow("village: 自宅") << "呪紋師の集落"
                                 << "Image4";
  QTest::newRow("battle: the plain attack") << "戦闘"
                                            << "普通攻撃";
  QTest::newRow("status: the first icon") << "ステータス"
                                          << "剣アイコン";
  // The cave's keys walk and act on the cell whatever has the focus: no control takes it.
  QTest::newRow("cave") << "精霊の洞窟"
                        << "(window)";
}

void KeyboardTest::aWindowOpensWithTheFocusOnTheControlThatMatters() {
  QFETCH(QString, screen);
  QFETCH(QString, focus);
  QStringList moves;  // each focus move into a window of the game
  const QObject counting;
  connect(qApp, &QApplication::focusChanged, &counting, [&](QWidget*, QWidget* now) {
    if (now) moves << (now == now->window() ? QString("(window)") : now->objectName());
  });
  open(screen.toUtf8().constData(), {{tv::slot::location, tv::locationCode(tv::Location::Cave)},
                                     {tv::slot::floor, 1},
                                     {tv::slot::posX, 0},
                                     {tv::slot::posY, 1}});
  // In one step, with the gold mark around the control.
  QCOMPARE(moves, QStringList{focus});
  if (focus == "(window)") return;
  const QWidget* focused = QApplication::focusWidget();
  QCOMPARE(focused->window(), window_);
  const QPoint onTheMark = focused->mapTo(window_, QPoint(focused->width() / 2, -2));
  QCOMPARE(window_->grab().toImage().pixelColor(onTheMark).rgb() & 0xFFFFFF, QRgb(0xE8C040));
  // A mouse press puts the mark away, in the windows that open after it too.
  QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  QVERIFY(window_->grab().toImage().pixelColor(onTheMark).rgb() != 0xE8C040);
}

void KeyboardTest::aBoxTakesTheFocusFromTheControlFocusedOnOpening() {
  useDrawnBoxes();
  open("タイトル");
  QCOMPARE(focused(), QString("ボタンnewgame"));
  // 新しいゲーム over a save asks first; the box has the keys, and Escape answers いいえ.
  press(Qt::Key_Space);
  QMessageBox* box = desktop_->box();
  QVERIFY(box && QTest::qWaitForWindowActive(box));
  QTRY_VERIFY_WITH_TIMEOUT(
      QApplication::focusWidget() && QApplication::focusWidget()->window() == box, 2000);
  QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::Yes));
  // Tab moves between the answers, and the game hears where the focus is.
  press(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::No));
  press(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::Yes));
  press(Qt::Key_Escape);
  QVERIFY(!desktop_->box());
  QCOMPARE(app_->front()->name(), std::string("タイトル"));
  QTRY_COMPARE(focused(), QString("ボタンnewgame"));
}

void KeyboardTest::theFocusComesBackWhenASideWindowCloses() {
  open("タイトル");
  focusOn("ボタンabout");
  press(Qt::Key_Space);
  QCOMPARE(app_->front()->name(), std::string("バージョン"));
  // Its OK takes Enter; the title's buttons, out of reach while it was open, take the focus back.
  press(Qt::Key_Return);
  QCOMPARE(app_->front()->name(), std::string("タイトル"));
  QTRY_COMPARE(focused(), QString("ボタンnewgame"));
}

void KeyboardTest::tabVisitsTheControlsInReadingOrderSkippingHiddenOnes() {
  open("タイトル");
  QCOMPARE(tabRound(), QStringList({"ボタンnewgame", "ボタンcontinue", "ボタンstaff", "ボタンabout",
                                    "ボタンexit", "遊び方"}));

  // The battle, from the plain attack: the commands, the icons, then the drop areas; the hidden
  // target and 次へ buttons and the closed potion panel are skipped.
  open("戦闘");
  QCOMPARE(tabRound(), QStringList({"普通攻撃", "ためる", "アイテム", "説得", "逃げる", "剣", "盾",
                                    "パンチ", "キック", "フェイント", "火", "水", "風", "土",
                                    "Image1", "Image2", "Image3"}));
  // The questionnaire: question by question, each one stop at its chosen answer.
  open("キャラクター作成");
  QCOMPARE(tabRound(), QStringList({"名前", "男", "月", "日", "左", "右", "剣", "支配", "鍛錬",
                                    "希望", "家族", "情熱", "天空", "属性火", "動物", "決定"}));

  // Shift+Tab walks back.
  open("戦闘");
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  QCOMPARE(focused(), QString("アイテム"));
  press(Qt::Key_Backtab);
  QCOMPARE(focused(), QString("ためる"));
}

void KeyboardTest::theFocusMarkShowsFromTheKeyboardUntilTheMouse() {
  open("戦闘");
  const QWidget* fire = window_->findChild<QWidget*>("火");
  // The gold line runs two pixels outside the control.
  const QPoint onTheMark = fire->mapTo(window_, QPoint(fire->width() / 2, -2));
  auto pixel = [&] { return window_->grab().toImage().pixelColor(onTheMark).rgb() & 0xFFFFFF; };
  const QRgb unmarked = pixel();
  focusOn("火");
  QCOMPARE(pixel(), QRgb(0xE8C040));
  // A mouse press anywhere in the window puts the mark away; the focus stays where it was.
  QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  QCOMPARE(pixel(), unmarked);
  QCOMPARE(focused(), QString("火"));
}

void KeyboardTest::spaceAndEnterDoWhatAClickDoes() {
  // A picture button: Space on 続きから continues into the village.
  open("タイトル", {{tv::slot::location, 1}});
  press(Qt::Key_Tab);
  press(Qt::Key_Space);
  QCOMPARE(app_->front()->name(), std::string("呪紋師の集落"));

  // A push button: Enter on ＞ shows the next portrait.
  open("キャラクター作成");
  focusOn("右");
  press(Qt::Key_Return);
  QCOMPARE(control("キャラクターナンバー").caption, std::string("2"));
  press(Qt::Key_Space);
  QCOMPARE(control("キャラクターナンバー").caption, std::string("3"));
}

void KeyboardTest::arrowKeysMoveBetweenTheOptionsOfAGroup() {
  open("キャラクター作成");
  focusOn("男");
  press(Qt::Key_Right);
  QCOMPARE(focused(), QString("女"));
  QVERIFY(control("女").selected);
  QVERIFY(!control("男").selected);
  // Tab leaves the group from the chosen option: the next stop is in the next group.
  press(Qt::Key_Tab);
  QVERIFY(focused() != "男");
}

void KeyboardTest::aListTakesWhatIsTypedAndStepsWithTheCursorKeysAndTheWheel() {
  open("キャラクター作成");
  focusOn("日");
  // Tab selects what the list shows: typing replaces it, and the game hears every key.
  press(Qt::Key_3);
  QCOMPARE(control("日").caption, std::string("3"));
  press(Qt::Key_1);
  QCOMPARE(control("日").caption, std::string("31"));
  // The cursor keys step from the entry shown, and stop at the last.
  press(Qt::Key_Down);
  QCOMPARE(control("日").caption, std::string("31"));
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  QCOMPARE(control("日").caption, std::string("29"));
  // From a text that is no entry they go to the first.
  press(Qt::Key_A);
  QCOMPARE(control("日").caption, std::string("29a"));
  press(Qt::Key_Down);
  QCOMPARE(control("日").caption, std::string("1"));
  // The wheel steps as the cursor keys do: away from the player to the entry above.
  auto* list = window_->findChild<QWidget*>("日");
  const QPoint middle = list->rect().center();
  for (const int turned : {-120, -120, 120}) {
    QWheelEvent wheel(middle, list->mapToGlobal(middle), {}, {0, turned}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
  }
  QCOMPARE(control("日").caption, std::string("2"));
  // The list keeps the focus throughout, and Tab leaves it for the next control.
  QCOMPARE(focused(), QString("日"));
  press(Qt::Key_Tab);
  QCOMPARE(focused(), QString("左"));
}

void KeyboardTest::aListDropsDownItsEntriesAndGivesTheGameThePickedOne() {
  open("キャラクター作成");
  focusOn("月");
  press(Qt::Key_Down, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QCOMPARE(menu->actions().size(), 12);
  // It opens on the entry shown; the cursor keys and Enter pick another.
  QCOMPARE(menu->activeAction(), menu->actions().first());
  for (int i = 0; i < 6; ++i) QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(control("月").caption, std::string("7"));
  QTRY_VERIFY(!QApplication::activePopupWidget());
  QTRY_COMPARE(focused(), QString("月"));
}

void KeyboardTest::theCaveTakesEveryKeyButTabAndTheFocusedControlsSpaceAndEnter() {
  open("精霊の洞窟", {{tv::slot::floor, 1}, {tv::slot::posX, 0}, {tv::slot::posY, 1}});
  // With no control focused, Space and Enter keep the cave's rule: the hint, then the cell again.
  for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
    dialogs_.resetCount();
    press(key);
    QCOMPARE(dialogs_.shown(), 1);
    QCOMPARE(*dialogs_.latest(), std::string("カーソルキーで移動します"));
  }
  // Tab moves the focus, to the view first, which is there to be read, and tells the cave
  // nothing.
  dialogs_.resetCount();
  press(Qt::Key_Tab);
  QCOMPARE(focused(), QString("マップメイン画面"));
  press(Qt::Key_Tab);
  QCOMPARE(focused(), QString("Image1"));
  QCOMPARE(dialogs_.shown(), 0);
  // The cursor keys still walk while a control has the focus.
  press(Qt::Key_Down);
  QCOMPARE(control("縦座標label").caption, std::string("Y = 2"));
  QCOMPARE(focused(), QString("Image1"));
  // Any other key still gives the hint.
  press(Qt::Key_A);
  QCOMPARE(dialogs_.shown(), 1);
  // Shift+Tab moves back without a word from the cave; a Shift pressed alone still gives the hint.
  press(Qt::Key_Tab);
  QCOMPARE(focused(), QString("Image2"));
  QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Shift);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Shift, Qt::ShiftModifier);
  QCOMPARE(focused(), QString("Image1"));
  QCOMPARE(dialogs_.shown(), 1);
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Shift);
  QCOMPARE(dialogs_.shown(), 2);
  // Space on the focused status picture opens the status screen.
  press(Qt::Key_Space);
  QCOMPARE(dialogs_.shown(), 2);
  QCOMPARE(app_->front()->name(), std::string("ステータス"));
}

void KeyboardTest::aBattleIconIsHeldDroppedWithADigitAndPutBackWithEscape() {
  open("戦闘");
  focusOn("剣");
  press(Qt::Key_Space);
  press(Qt::Key_2);
  QCOMPARE(control("Image2").picture, std::string("icon_sword"));
  // Dropped, the icon is no longer held: a second digit drops nothing.
  press(Qt::Key_3);
  QVERIFY(control("Image3").picture.empty());

  press(Qt::Key_Tab);  // 盾
  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  press(Qt::Key_1);
  QVERIFY(control("Image1").picture.empty());
  // Enter picks it up again and 1 drops it.
  press(Qt::Key_Return);
  press(Qt::Key_1);
  QCOMPARE(control("Image1").picture, std::string("icon_shield"));
}

void KeyboardTest::aHeldIconGoesOntoAFocusedDropArea() {
  open("戦闘");
  focusOn("火");
  press(Qt::Key_Space);
  focusOn("Image3");
  press(Qt::Key_Space);
  QCOMPARE(control("Image3").picture, std::string("icon_fire"));
}

void KeyboardTest::aHeldIconThatLocksIsPutBack() {
  open("戦闘");
  focusOn("剣");
  press(Qt::Key_Space);  // 剣 held
  // A click on 普通攻撃 locks the icons while the target is chosen.
  QTest::mouseClick(window_->findChild<QLabel*>("普通攻撃"), Qt::LeftButton, Qt::NoModifier,
                    QPoint(5, 5));
  QVERIFY(!control("剣").enabled);
  press(Qt::Key_1);
  QVERIFY(control("Image1").picture.empty());
  // Unlocked again, the icon is no longer held: it has to be picked up anew.
  QTest::mouseClick(window_->findChild<QPushButton*>("ボタンキャンセル"), Qt::LeftButton);
  QVERIFY(control("剣").enabled);
  press(Qt::Key_1);
  QVERIFY(control("Image1").picture.empty());
}

void KeyboardTest::aHeldKeyActivatesAControlOnlyOnce() {
  // 新しいゲーム over a save asks first; a held key's repeats ask nothing.
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    open("タイトル");
    QCOMPARE(focused(), QString("ボタンnewgame"));
    dialogs_.resetCount();
    repeat(key, 5);
    QCOMPARE(dialogs_.shown(), 0);
    dialogs_.queueAnswer(false);
    press(key);
    QCOMPARE(dialogs_.shown(), 1);
  }
  // A push button and a held icon alike.
  open("キャラクター作成");
  focusOn("右");
  repeat(Qt::Key_Return, 5);
  QCOMPARE(control("キャラクターナンバー").caption, std::string("1"));
  open("戦闘");
  focusOn("剣");
  press(Qt::Key_Space);
  repeat(Qt::Key_Space, 1);
  press(Qt::Key_1);
  QCOMPARE(control("Image1").picture, std::string("icon_sword"));
}

void KeyboardTest::aHeldKeyDoesNotAnswerABox() {
  useDrawnBoxes();
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    open("タイトル");
    QCOMPARE(focused(), QString("ボタンnewgame"));
    // The key that brought the box up is still down: neither its repeats nor a press the
    // platform forgot to mark as one answer the box.
    QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key(key));
    QMessageBox* box = desktop_->box();
    QVERIFY(box && QTest::qWaitForWindowActive(box));
    repeat(key, 5);
    QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key(key));
    QVERIFY2(desktop_->box() == box, qPrintable(QKeySequence(key).toString()));
    QCOMPARE(app_->front()->name(), std::string("タイトル"));
    // Let go and pressed again, it answers: はい has the focus.
    QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key(key));
    press(key);
    QVERIFY(!desktop_->box());
    QCOMPARE(app_->front()->name(), std::string("キャラクター作成"));
  }
}

void KeyboardTest::aLostFocusGoesOnceToTheControlThatMatters_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("start");      // focused by Tab before the keys
  QTest::addColumn<QStringList>("keys");   // "space", "escape"
  QTest::addColumn<QStringList>("focus");  // after each key
  // A plain attack turn in four keys, after a target choice cancelled with Escape.
  QTest::newRow("battle") << "戦闘"
                          << "普通攻撃"
                          << QStringList{"space", "escape", "space", "space", "space", "space"}
                          << QStringList{"ボタン1", "普通攻撃", "ボタン1",
                                         "防御へ",  "防御終了", "普通攻撃"};
  QTest::newRow("potions") << "戦闘"
                           << "アイテム" << QStringList{"space", "escape"}
                           << QStringList{"薬A", "普通攻撃"};
  QTest::newRow("story") << "オープニング"
                         << "next1" << QStringList{"space", "space"}
                         << QStringList{"next2", "next3"};
  QTest::newRow("home") << "呪紋師の集落"
                        << "Image4" << QStringList{"space", "space", "space"}
                        << QStringList{"寝る", "戻るアイコン", "Image4"};
}

void KeyboardTest::aLostFocusGoesOnceToTheControlThatMatters() {
  QFETCH(QString, screen);
  QFETCH(QString, start);
  QFETCH(QStringList, keys);
  QFETCH(QStringList, focus);
  random_.queue(4);  // in battle, three slimes
  open(screen.toUtf8().constData(), {{tv::slot::potionA, 2},
                                     {tv::slot::location, tv::locationCode(tv::Location::Cave)},
                                     {tv::slot::floor, 1}});
  focusOn(start.toUtf8().constData());
  int moves = 0;
  const QObject counting;  // the count ends with the test, passed or failed
  connect(qApp, &QApplication::focusChanged, &counting, [&] { ++moves; });
  for (int i = 0; i < keys.size(); ++i) {
    moves = 0;
    press(keys[i] == "escape" ? Qt::Key_Escape : Qt::Key_Space);
    QCOMPARE(focused(), focus[i]);
    QCOMPARE(moves, 1);
  }
}

void KeyboardTest::enterOrEscapeClosesTheLastClosingPage() {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    cleanup();
    init();
    open("大陸へ");
    // The first page opens on its 次へ, and Escape there closes nothing.
    QCOMPARE(focused(), QString("next4"));
    press(Qt::Key_Escape);
    QVERIFY(!app_->ended());
    press(Qt::Key_Space);
    QVERIFY(!app_->ended());
    press(key);
    QVERIFY(app_->ended());
  }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
