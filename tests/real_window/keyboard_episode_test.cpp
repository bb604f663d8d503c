// A new game played from the keyboard alone, in real windows on an X server (run under Xvfb):
// the title, the questionnaire, the opening, the village and the cave, a save and a continue,
// and the first battle to its victory. Every key is a real key press made with xdotool; the
// message boxes are answered with Enter. The dice are scripted as in the whole-episode scenario.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

class KeyboardEpisodeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void aNewGameToTheFirstVictoryByKeyboard();
  void aHeldKeyDoesNotAnswerTheNewGameQuestion();

 private:
  // Starts the program on the save folder, as a player starting it again would.
  void startProgram();
  void endProgram();
  // The X server has no window manager to give a window that opens the keyboard: as one would,
  // the front window gets it before a key is pressed.
  void giveFrontWindowTheKeyboard();
  // Presses keys (xdotool key names) one after another.
  void press(const QString& keys);
  // Presses Tab until the control has the focus.
  void tabTo(const QString& control);
  // Tabs to the control and presses Space on it.
  void activate(const QString& control);
  // Tabs to the control and presses Space on it; the message box it opens is answered with
  // Enter, and was the one expected.
  void activateAndAnswer(const QString& control, const QString& box);
  QString focused() const;
  QString screen() const;
  QString caption(const char* control) const;
  bool shown(const char* control) const;
  int savedSlot(int slot) const;

  QTemporaryDir folder_;
  std::shared_ptr<tv::SaveStore> saves_;
  tv::BoxHost boxes_;  // drawn by the desktop, answered by keys
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  QStringList boxesSeen_;
  QString boxToAnswer_;
  QTimer boxWatch_;
};

void KeyboardEpisodeTest::initTestCase() {
  if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server (run under xvfb-run)");
  if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  tv::desktop::installGameFonts();
  saves_ = tv::saveFolder(folder_.path().toStdString());
  // A box is answered once it has the keyboard.
  boxWatch_.setInterval(50);
  connect(&boxWatch_, &QTimer::timeout, this, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isActiveWindow() || boxToAnswer_.isEmpty()) return;
    boxesSeen_ << box->text();
    boxToAnswer_.clear();
    press("Return");
  });
  boxWatch_.start();
}

void KeyboardEpisodeTest::startProgram() {
  app_ = std::make_unique<tv::App>(tv::Services{boxes_, random_, saves_}, tv::gameScreens());
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  desktop_->start();
  QVERIFY(QTest::qWaitForWindowActive(desktop_->windowOf(app_->front()->name())));
}

void KeyboardEpisodeTest::endProgram() {
  desktop_.reset();
  app_.reset();
}

void KeyboardEpisodeTest::giveFrontWindowTheKeyboard() {
  QWidget* window = desktop_->windowOf(app_->front()->name());
  QVERIFY(window);
  if (QApplication::activeModalWidget() || window->isActiveWindow()) return;
  const QString id = QString::number(window->winId());
  QCOMPARE(QProcess::execute("xdotool", {"windowfocus", "--sync", id}), 0);
  QTRY_VERIFY(window->isActiveWindow());
}

void KeyboardEpisodeTest::press(const QString& keys) {
  giveFrontWindowTheKeyboard();
  for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
    QCOMPARE(QProcess::execute("xdotool", {"key", "--clearmodifiers", key}), 0);
    QTest::qWait(20);
  }
}

void KeyboardEpisodeTest::tabTo(const QString& control) {
  for (int i = 0; i < 80 && focused() != control; ++i) {
    const QString before = focused();
    press("Tab");
    QTRY_VERIFY(focused() != before);
  }
  QCOMPARE(focused(), control);
}

void KeyboardEpisodeTest::activate(const QString& control) {
  tabTo(control);
  press("space");
}

void KeyboardEpisodeTest::activateAndAnswer(const QString& control, const QString& box) {
  boxesSeen_.clear();
  boxToAnswer_ = box;
  activate(control);
  QTRY_COMPARE_WITH_TIMEOUT(boxesSeen_, QStringList{box}, 10000);
  QTRY_VERIFY(!QApplication::activeModalWidget());
}

QString KeyboardEpisodeTest::focused() const {
  const QWidget* widget = QApplication::focusWidget();
  return widget ? widget->objectName() : QString();
}

QString KeyboardEpisodeTest::screen() const {
  const tv::Screen* front = app_ ? app_->front() : nullptr;
  return front ? QString::fromStdString(front->name()) : QString();
}

QString KeyboardEpisodeTest::caption(const char* control) const {
  return QString::fromStdString(app_->front()->find(control)->caption);
}

bool KeyboardEpisodeTest::shown(const char* control) const {
  const tv::Control* found = app_->front()->find(control);
  return found && app_->front()->isShown(*found);
}

int KeyboardEpisodeTest::savedSlot(int slot) const {
  const auto record = saves_->load();
  return record ? (*record)[slot] : -1;
}

// X repeats a held key as releases and presses, some of which Qt does not mark as repeats: the
// question that a held key brought up stays until a key is pressed anew.
void KeyboardEpisodeTest::aHeldKeyDoesNotAnswerTheNewGameQuestion() {
  tv::GameState record;
  record.heroName = "アレン";
  QVERIFY(saves_->save(record, [](int) { return 1; }));
  for (const char* key : {"Return", "KP_Enter", "space"}) {
    startProgram();
    tabTo("ボタンnewgame");
    QCOMPARE(QProcess::execute("xdotool", {"keydown", key}), 0);
    QTRY_VERIFY(desktop_->box());
    QTest::qWait(1500);
    QCOMPARE(QProcess::execute("xdotool", {"keyup", key}), 0);
    QTest::qWait(100);
    QVERIFY2(desktop_->box(), key);
    QCOMPARE(screen(), QString("タイトル"));
    press("Escape");
    QTRY_VERIFY(!desktop_->box());
    QCOMPARE(screen(), QString("タイトル"));
    endProgram();
  }
}

void KeyboardEpisodeTest::aNewGameToTheFirstVictoryByKeyboard() {
  random_.setDefault(2);  // no monster on a step unless a 1 is queued
  startProgram();
  QCOMPARE(screen(), QString("タイトル"));

  // A new game: the title asks first; the questionnaire takes a typed name and its first answers.
  activateAndAnswer(
      "ボタンnewgame",
      "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？");
  QTRY_COMPARE(screen(), QString("キャラクター作成"));
  tabTo("名前");
  QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "30", "Kaito"}), 0);
  QTRY_COMPARE(caption("名前"), QString("Kaito"));
  activateAndAnswer("決定", "正常に保存されました");
  QTRY_COMPARE(screen(), QString("オープニング"));

  // The opening's four pages, each turned by its own picture.
  for (const char* page : {"next1", "next2", "next3", "next4"}) activate(page);
  QTRY_COMPARE(screen(), QString("呪紋師の集落"));

  // To the cave, and out again through the save picture.
  activate("Image7");
  QTRY_COMPARE(screen(), QString("精霊の洞窟"));
  press("Down Down Down");
  QTRY_COMPARE(caption("縦座標label"), QString("Y = 3"));
  activate("Image2");
  QTRY_VERIFY(app_->ended());
  QCOMPARE(savedSlot(tv::slot::posY), 3);
  endProgram();

  // Started again: continue opens the cave where the hero stood.
  startProgram();
  activate("ボタンcontinue");
  QTRY_COMPARE(screen(), QString("精霊の洞窟"));
  QCOMPARE(caption("縦座標label"), QString("Y = 3"));
  // Until Tab is pressed no control has the focus: the cursor keys walk.
  QCOMPARE(focused(), QString());
  press("Right Right Down Down Down");
  for (int i = 0; i < 8; ++i) press("Right");
  press("Down");
  QTRY_COMPARE(caption("横座標label"), QString("X = 10"));
  QTRY_COMPARE(caption("縦座標label"), QString("Y = 7"));
  random_.queue(1);  // the encounter die of the next step
  press("Down");
  QTRY_COMPARE(caption("メッセージ1"), QString("モンスターと遭遇した！"));
  random_.queue(4);       // three slimes
  random_.setDefault(2);  // every die of the battle: the hero and the slimes both hit
  activate("決定ボタン");
  QTRY_COMPARE(screen(), QString("戦闘"));

  // The slimes fall to plain attacks chosen from the keyboard, each on the first monster left.
  for (int turn = 0; turn < 12 && !shown("戦闘終了ボタン"); ++turn) {
    activate("普通攻撃");
    QTRY_COMPARE(caption("メッセージ1"), QString("攻撃対象を選択してください"));
    for (const char* target : {"ボタン1", "ボタン2", "ボタン3"}) {
      if (shown(target)) {
        activate(target);
        break;
      }
    }
    QTRY_VERIFY(shown("防御へ") || shown("戦闘終了ボタン"));
    if (shown("防御へ")) {
      activate("防御へ");
      QTRY_VERIFY(shown("防御終了"));
      activate("防御終了");
      QTRY_COMPARE(caption("メッセージ1"), QString("どうしますか？"));
    }
  }
  activate("戦闘終了ボタン");
  QTRY_COMPARE(caption("メッセージ1"), QString("モンスターは全滅した・・・"));
  QCOMPARE(caption("メッセージ2"), QString("Kaitoは3ゴールドを得た"));
  QCOMPARE(caption("メッセージ3"), QString("Kaitoは3経験値を得た"));
  activate("戦闘終了ボタン2");
  QTRY_COMPARE(screen(), QString("精霊の洞窟"));
  QCOMPARE(savedSlot(tv::slot::exp), 3);
  endProgram();
}

QTEST_MAIN(KeyboardEpisodeTest)
#include "keyboard_episode_test.moc"
