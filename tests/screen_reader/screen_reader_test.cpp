// A battle followed with a real screen reader: the game runs in real windows on an X server with
// the accessibility bus and Orca (run by with_screen_reader.sh), whose speech is recorded. Turns
// are played by real key presses (xdotool) and by presses made through AT-SPI, as a screen
// reader's commands make them. Every message line that appears must be spoken, once and in
// order, within the time a player can wait for; the windows must be frames; the pictures that act
// must be buttons with a press action; a plain attack turn must take four keys from the window's
// opening. In the village the temple's same thanks for two gifts must be spoken twice, and a
// potion bought from the keyboard must be spoken with its new count. The hero's name must be read
// whole. The dice are scripted.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

#include "desktop/announcer.h"
#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "screens/create/create_screen.h"
#include "screens/dungeon/cave_screen.h"
#include "screens/village/village_screen.h"
#include "script_services.h"
#include "state/save_file.h"
#include "state/save_store.h"

namespace {

// Orca speaks the news of a step within a tenth of a second or so; on a machine busy with other
// work it falls far behind, so it is given much longer here. The delays from the news to its
// speech are reported.
constexpr int kSpeechTimeoutMs = 90000;

// The system's monotonic clock, which the recorded speech is timed by too.
qint64 nowMs() {
  QElapsedTimer clock;
  clock.start();
  return clock.msecsSinceReference();
}

// Orca ends an utterance with a full stop where the text ends in a letter.
bool saidAs(const QString& spoken, const QString& line) {
  return spoken == line || spoken == line + '.';
}

// Waits until `done` holds, for at most `timeoutMs`, with this program's event loop running as
// the game's own does, so that the screen reader's questions are answered as they come. (QTest's
// waits sleep 10 ms between rounds of events: every question Orca asked waited, and Orca took
// several times longer over each event than it does with the game.)
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  poll.start(5);
  loop.exec();
  return done();
}

void idle(int ms) {
  waitUntil([] { return false; }, ms);
}

#define VERIFY_SOON(expr) QVERIFY2(waitUntil([&] { return bool(expr); }), #expr)

QString fromStd(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void aBattleIsFollowedByEar();
  void theSameReplyTwiceIsSpokenTwice();
  void aBoughtPotionsNewCountIsSpoken();
  void theHerosNameIsReadWhole();
  void nothingBehindAFailedSavesBoxTakesAPress();
  void cleanupTestCase();

 private:
  // A new game on the desktop, over the save in the test's folder.
  void startGame();
  // Presses keys (xdotool key names) one after another, counting them.
  void press(const QString& keys, const char* screen = "戦闘");
  // Runs a program to its end with this program's events running: the screen reader asks this
  // program questions meanwhile. Returns its output, or fails the test.
  QStringList run(const QString& program, const QStringList& arguments);
  // What an AT-SPI client sees or does (atspi_client.py).
  QStringList atspi(const QStringList& arguments);
  void pressThroughAtspi(const QString& spokenName);
  QString focused() const;
  // Waits for the focus to reach the control so named, or fails the test.
  void expectFocusOn(const QString& name);
  QStringList messageLines() const;
  // Runs the step, then checks that the message lines it changed were spoken, once each and in
  // reading order, within the time allowed.
  void expectSpoken(const std::function<void()>& step, const char* what);
  // Checks that the news was spoken since `offset` in the speech log, once each line and in
  // order, and notes how long after the window told it.
  void expectSaid(const QStringList& news, qint64 offset, const char* what);
  struct Said {
    qint64 atMs;
    QString text;
  };
  QList<Said> spokenSince(qint64 offset) const;
  static QStringList texts(const QList<Said>& said);
  // Notes when the window in front last told a screen reader some news.
  void watchNews();

  QString speechLog_;
  QTemporaryDir folder_;
  tv::BoxHost boxes_;  // drawn by the desktop
  tv::ScreenRegistry registry_{
      "戦闘",
      {{"戦闘", [](tv::App& app) { return std::make_unique<tv::BattleScreen>(app); }},
       {"呪紋師の集落", [](tv::App& app) { return std::make_unique<tv::VillageScreen>(app); }},
       {"キャラクター作成", [](tv::App& app) { return std::make_unique<tv::CreateScreen>(app); }},
       {"精霊の洞窟", [](tv::App& app) { return std::make_unique<tv::CaveScreen>(app); }}}};
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  int keys_ = 0;
  int linesShown_ = 0;
  int linesSpoken_ = 0;
  QTimer newsWatch_;
  int toldBefore_ = 0;
  qint64 toldAtMs_ = 0;     // when the window in front last told news
  QList<qint64> delaysMs_;  // from each piece of news told to its first line spoken
};

void ScreenReaderTest::initTestCase() {
  speechLog_ = qEnvironmentVariable("TALVERON_SPEECH_LOG");
  if (speechLog_.isEmpty()) QSKIP("needs a screen reader (run under with_screen_reader.sh)");
  tv::desktop::installGameFonts();
  tv::GameState hero;
  hero.heroName = "アレン";
  hero.set(tv::slot::location, tv::locationCode(tv::Location::Cave));
  hero.set(tv::slot::floor, 1);
  hero.set(tv::slot::hp, 60);
  hero.set(tv::slot::maxHp, 60);
  hero.set(tv::slot::swordAttack, 20);  // every blow kills a slime
  hero.set(tv::slot::level, 1);
  hero.set(tv::slot::expNext, 1);  // the victory raises the level
  QVERIFY(tv::saveGame(folder_.path().toStdString(), hero, [](int) { return 1; }));
  random_.queue(4);       // three slimes
  random_.setDefault(2);  // the slimes hit, and the flight fails
  startGame();
  connect(&newsWatch_, &QTimer::timeout, this, [this] { watchNews(); });
  newsWatch_.start(2);
}

void ScreenReaderTest::startGame() {
  app_ = std::make_unique<tv::App>(
      tv::Services{boxes_, random_, tv::saveFolder(folder_.path().toStdString())}, registry_);
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
}

void ScreenReaderTest::watchNews() {
  const tv::Screen* front = app_ ? app_->front() : nullptr;
  const tv::desktop::ScreenWindow* window =
      front && desktop_ ? desktop_->windowOf(front->name()) : nullptr;
  if (!window) return;
  if (window->announcer().told() != toldBefore_) toldAtMs_ = nowMs();
  toldBefore_ = window->announcer().told();
}

void ScreenReaderTest::cleanupTestCase() {
  std::sort(delaysMs_.begin(), delaysMs_.end());
  if (delaysMs_.isEmpty()) return;
  qInfo("delay from the news shown to its speech: median %lld ms, longest %lld ms, over %lld",
        delaysMs_[delaysMs_.size() / 2], delaysMs_.back(), qlonglong(delaysMs_.size()));
}

void ScreenReaderTest::press(const QString& keys, const char* screen) {
  QWidget* window = desktop_->windowOf(screen);
  QVERIFY(window);
  if (!window->isActiveWindow()) {
    run("xdotool", {"windowfocus", "--sync", QString::number(window->winId())});
    VERIFY_SOON(window->isActiveWindow());
  }
  for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
    run("xdotool", {"key", "--clearmodifiers", key});
    ++keys_;
    idle(50);
  }
}

QStringList ScreenReaderTest::run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
  const bool finished = process.state() == QProcess::NotRunning &&
                        process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (!finished) {
    process.kill();
    process.waitForFinished();
    QTest::qFail(qPrintable(program + " " + arguments.join(' ') +
                            " failed: " + QString::fromUtf8(process.readAllStandardError())),
                 __FILE__, __LINE__);
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList ScreenReaderTest::atspi(const QStringList& arguments) {
  return run("/usr/bin/python3",
             QStringList{TALVERON_SCREEN_READER_DIR "/atspi_client.py"} + arguments);
}

void ScreenReaderTest::pressThroughAtspi(const QString& spokenName) {
  atspi({"press", QCoreApplication::applicationName(), spokenName});
}

QString ScreenReaderTest::focused() const {
  const QWidget* widget = QApplication::focusWidget();
  return widget ? widget->objectName() : QString();
}

void ScreenReaderTest::expectFocusOn(const QString& name) {
  QVERIFY2(waitUntil([&] { return focused() == name; }),
           qPrintable(QString("the focus is on %1, not %2").arg(focused(), name)));
}

QStringList ScreenReaderTest::messageLines() const {
  QStringList lines;
  const tv::Screen* battle = app_->front();
  for (const tv::ControlName& line : tv::battle::kMessageLines) {
    lines << (battle ? fromStd(battle->find(line.view())->caption) : QString());
  }
  return lines;
}

QList<ScreenReaderTest::Said> ScreenReaderTest::spokenSince(qint64 offset) const {
  QFile log(speechLog_);
  if (!log.open(QIODevice::ReadOnly)) return {};
  log.seek(offset);
  QList<Said> said;
  for (const QString& entry : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
    // "! " or "+ ", the time, a space, the text.
    const qsizetype space = entry.indexOf(' ', 2);
    if (space < 0) continue;
    QString line = entry.mid(space + 1);
    if (line.startsWith("notification ")) line = line.mid(int(strlen("notification ")));
    said.append({entry.mid(2, space - 2).toLongLong(), line.trimmed()});
  }
  return said;
}

QStringList ScreenReaderTest::texts(const QList<Said>& said) {
  QStringList lines;
  for (const Said& line : said) lines << line.text;
  return lines;
}

void ScreenReaderTest::expectSpoken(const std::function<void()>& step, const char* what) {
  const QStringList before = messageLines();
  const qint64 offset = QFileInfo(speechLog_).size();
  step();
  idle(200);
  const QStringList after = messageLines();
  QStringList news;
  for (int i = 0; i < after.size(); ++i) {
    if (!after[i].isEmpty() && after[i] != before[i]) news << after[i];
  }
  linesShown_ += int(news.size());
  expectSaid(news, offset, what);
  if (!QTest::currentTestFailed()) linesSpoken_ += int(news.size());
}

void ScreenReaderTest::expectSaid(const QStringList& news, qint64 offset, const char* what) {
  // Spoken in reading order: the news is a subsequence of what was said; notes when its first
  // line was said.
  const auto spokenInOrder = [&](qint64* firstAt) {
    int next = 0;
    for (const Said& line : spokenSince(offset)) {
      if (next < news.size() && saidAs(line.text, news[next])) {
        if (next == 0) *firstAt = line.atMs;
        ++next;
      }
    }
    return next == news.size();
  };
  qint64 firstAt = -1;
  QVERIFY2(waitUntil([&] { return spokenInOrder(&firstAt); }, kSpeechTimeoutMs),
           qPrintable(QString("%1: %2 not spoken; said: %3")
                          .arg(what, news.join(" / "), texts(spokenSince(offset)).join(" / "))));
  if (!news.isEmpty()) {
    delaysMs_ << firstAt - toldAtMs_;
    qInfo("%s: spoken %lld ms after it was shown", what, firstAt - toldAtMs_);
  }
  idle(300);  // anything said twice would follow at once
  const QStringList said = texts(spokenSince(offset));
  for (const QString& line : news) {
    const auto times = std::count_if(said.begin(), said.end(),
                                     [&](const QString& spoken) { return saidAs(spoken, line); });
    QVERIFY2(times == news.count(line),
             qPrintable(QString("%1: %2 said %3 times").arg(what, line).arg(times)));
  }
}

void ScreenReaderTest::aBattleIsFollowedByEar() {
  const qint64 opened = QFileInfo(speechLog_).size();
  expectSpoken(
      [this] {
        desktop_->start();
        VERIFY_SOON(desktop_->windowOf("戦闘")->windowHandle()->isExposed());
        press("");  // gives the window the keyboard, as a window manager would
      },
      "the battle opens");
  QCOMPARE(messageLines().front(), QString("スライムが現れた"));
  // The window opens with the focus on the plain attack, and says so.
  QCOMPARE(focused(), QString("普通攻撃"));
  QVERIFY2(
      waitUntil(
          [&] {
            return !texts(spokenSince(opened)).filter(QRegularExpression("^普通攻撃")).isEmpty();
          },
          kSpeechTimeoutMs),
      qPrintable(texts(spokenSince(opened)).join(" / ")));

  // Every window is a frame (or a dialog), named by its title.
  const QStringList windows = atspi({"windows", QCoreApplication::applicationName()});
  QVERIFY(!windows.isEmpty());
  for (const QString& window : windows) {
    QVERIFY2(window.startsWith("frame\t") || window.startsWith("dialog\t"), qPrintable(window));
  }
  QVERIFY(windows.contains("frame\t戦闘"));

  // Every picture that acts is a button with a press action, named apart from the others.
  const QStringList controls = atspi({"controls", QCoreApplication::applicationName()});
  int pressable = 0;
  for (const QString& line : controls) {
    const QStringList fields = line.split('\t');
    if (fields.size() == 3 && fields[0] == "push button" && fields[2].contains("Press")) {
      ++pressable;
    }
  }
  for (const char* name :
       {"普通攻撃", "ためる", "アイテム", "逃げる", "説得", "火", "ドロップエリア1、空き"}) {
    QVERIFY2(controls.filter(QString("push button\t%1\tPress").arg(name)).size() == 1, name);
  }
  QVERIFY(controls.contains("image\t左のスライム\t"));
  QVERIFY(controls.contains("image\t右のスライム\t"));
  qInfo("pictures and buttons with a press action in battle: %d", pressable);

  // A plain attack turn by keys from the window's opening: the focus follows the turn.
  keys_ = 0;
  expectSpoken([this] { press("space"); }, "the attack asks for a target");
  expectSpoken([this] { press("space"); }, "the hero attacks");
  expectFocusOn("防御へ");
  expectSpoken([this] { press("space"); }, "the monsters attack");
  expectFocusOn("防御終了");
  expectSpoken([this] { press("space"); }, "the turn ends");
  expectFocusOn("普通攻撃");
  QCOMPARE(keys_, 4);
  qInfo("key presses for a plain attack turn from the window's opening: %d", keys_);

  // Escape cancels a target choice, as キャンセル does. The left slime has fallen: the choice
  // opens on the middle one.
  expectSpoken([this] { press("space"); }, "the attack asks for a target");
  expectFocusOn("ボタン2");
  press("Escape");
  VERIFY_SOON(!app_->front()->isShown(*app_->front()->find("ボタン2")));
  expectFocusOn("普通攻撃");

  // A failed flight and the monsters' turn, pressed through AT-SPI.
  expectSpoken([this] { pressThroughAtspi("逃げる"); }, "the flight fails");
  VERIFY_SOON(messageLines().front() == "逃げられなかった・・・");
  expectSpoken([this] { pressThroughAtspi("次へ"); }, "the monsters attack");
  expectSpoken([this] { pressThroughAtspi("次へ"); }, "the turn ends");

  // An attack on the right-hand slime, through AT-SPI, by the name that tells it apart.
  expectSpoken([this] { pressThroughAtspi("普通攻撃"); }, "the attack asks for a target");
  QVERIFY(atspi({"controls", QCoreApplication::applicationName()})
              .contains("push button\t右のスライム\tPress,SetFocus"));
  expectSpoken([this] { pressThroughAtspi("右のスライム"); }, "the hero attacks");
  expectSpoken([this] { pressThroughAtspi("次へ"); }, "the monsters attack");
  expectSpoken([this] { pressThroughAtspi("次へ"); }, "the turn ends");

  // The last slime by keys, then the victory and the level it brings.
  expectFocusOn("普通攻撃");
  expectSpoken([this] { press("space"); }, "the attack asks for a target");
  expectSpoken([this] { press("space"); }, "the last slime falls");
  expectFocusOn("戦闘終了ボタン");
  expectSpoken([this] { press("space"); }, "the victory");
  QVERIFY(messageLines().join(' ').contains("経験値を得た"));
  qInfo("battle messages spoken: %d of %d shown", linesSpoken_, linesShown_);
  desktop_.reset();
  app_.reset();
}

void ScreenReaderTest::theSameReplyTwiceIsSpokenTwice() {
  tv::GameState hero;
  hero.heroName = "アレン";
  hero.set(tv::slot::gold, 200);
  QVERIFY(tv::saveGame(folder_.path().toStdString(), hero, [](int) { return 1; }));
  startGame();
  app_->replaceAll("呪紋師の集落");
  desktop_->sync();
  VERIFY_SOON(desktop_->windowOf("呪紋師の集落")->isActiveWindow());
  const auto line = [this] { return app_->front()->find("メッセージボックス"); };
  const auto reply = [&] { return fromStd(line()->caption); };
  // The press reaches the game a little after the client has made it.
  const auto replySpoken = [&](const char* control, const char* what) {
    const qint64 offset = QFileInfo(speechLog_).size();
    const int said = line()->said;
    pressThroughAtspi(control);
    VERIFY_SOON(line()->said != said);
    expectSaid({reply()}, offset, what);
  };
  replySpoken("寺院", "the temple opens");
  const char* donate = "１００　ＧＯＬＤを寄付";
  replySpoken(donate, "the first gift");
  const QString thanks = reply();
  replySpoken(donate, "the second gift");
  QCOMPARE(reply(), thanks);
  replySpoken(donate, "a gift with the gold gone");
  replySpoken(donate, "another gift with the gold gone");
  desktop_.reset();
  app_.reset();
}

void ScreenReaderTest::aBoughtPotionsNewCountIsSpoken() {
  tv::GameState hero;
  hero.heroName = "アレン";
  hero.set(tv::slot::gold, 200);
  hero.set(tv::slot::potionA, 2);
  QVERIFY(tv::saveGame(folder_.path().toStdString(), hero, [](int) { return 1; }));
  startGame();
  app_->replaceAll("呪紋師の集落");
  desktop_->sync();
  VERIFY_SOON(desktop_->windowOf("呪紋師の集落")->isActiveWindow());
  // The shop opens on its first potion; Space buys one, and the focused potion says its count.
  pressThroughAtspi("道具屋");
  expectFocusOn("薬A");
  const qint64 offset = QFileInfo(speechLog_).size();
  press("space", "呪紋師の集落");
  expectSaid({"回復薬（小）、3個、１０Ｇ"}, offset, "a potion bought");
  desktop_.reset();
  app_.reset();
}

void ScreenReaderTest::theHerosNameIsReadWhole() {
  startGame();
  const qint64 offset = QFileInfo(speechLog_).size();
  app_->replaceAll("キャラクター作成");
  desktop_->sync();
  VERIFY_SOON(desktop_->windowOf("キャラクター作成")->isActiveWindow());
  // The window opens with the focus on the name, which Orca reads by its runs of text: the name
  // offered is selected, for the player to type over.
  const auto nameRead = [&] {
    const QStringList said = texts(spokenSince(offset));
    const qsizetype field = said.indexOf("キャラクター名 text.");
    return field >= 0 && field + 1 < said.size() && saidAs(said[field + 1], "アレン selected");
  };
  QVERIFY2(waitUntil(nameRead, kSpeechTimeoutMs),
           qPrintable(texts(spokenSince(offset)).join(" / ")));
  desktop_.reset();
  app_.reset();
}

// Village to cave with a save that cannot be written: its box shows over the village while the
// cave's window waits, hidden. A client that presses the cave's controls through the
// accessibility bus anyway reaches no screen: no second save is tried, and the program ends
// once the box is answered.
void ScreenReaderTest::nothingBehindAFailedSavesBoxTakesAPress() {
  // Every save of a screen change fails, and says so only once it is waited for.
  struct FailingLate : tv::MemorySaveStore {
    std::future<bool> startSave(const tv::GameState&, const tv::FillerSource&) override {
      return std::async(std::launch::deferred, [] { return false; });
    }
  };
  auto saves = std::make_shared<FailingLate>();
  tv::GameState hero;
  hero.heroName = "アレン";
  QVERIFY(saves->save(hero, [](int) { return 1; }));
  app_ = std::make_unique<tv::App>(tv::Services{boxes_, random_, saves}, registry_);
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  app_->replaceAll("呪紋師の集落");
  desktop_->sync();
  VERIFY_SOON(desktop_->windowOf("呪紋師の集落")->isActiveWindow());
  const qint64 offset = QFileInfo(speechLog_).size();
  pressThroughAtspi("精霊の洞窟へ");
  VERIFY_SOON(desktop_->box());
  QCOMPARE(desktop_->box()->text(), QString(tv::kSaveFailedText));
  // The box is read out as it shows.
  const auto boxRead = [&] {
    const QStringList said = texts(spokenSince(offset));
    return std::any_of(said.begin(), said.end(), [](const QString& line) {
      return line.contains(QString(tv::kSaveFailedText).chopped(1));
    });
  };
  QVERIFY2(waitUntil(boxRead, kSpeechTimeoutMs),
           qPrintable(texts(spokenSince(offset)).join(" / ")));
  for (const char* control : {"保存終了", "ステータス"}) {
    // The client may find no such control at all: a hidden window's need not be offered.
    QProcess client;
    client.start("/usr/bin/python3", {TALVERON_SCREEN_READER_DIR "/atspi_client.py", "press-any",
                                      QCoreApplication::applicationName(), control});
    QVERIFY(waitUntil([&] { return client.state() == QProcess::NotRunning; }, 60000));
    idle(300);
    QVERIFY(desktop_->box());
    QVERIFY(!app_->ended());
  }
  const QWidget* cave = desktop_->windowOf("精霊の洞窟");
  QVERIFY(cave && !cave->isVisible());
  QVERIFY(app_->openBox());
  desktop_->answerBox(app_->openBox()->id, true);
  QVERIFY(app_->ended());
  desktop_.reset();
  app_.reset();
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
