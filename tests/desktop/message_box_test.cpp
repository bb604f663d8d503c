// The game's boxes as the desktop draws them: Japanese buttons whatever the locale, Enter for the
// answer that has the focus and Escape for いいえ (or OK), the window's close box as Escape, and
// no input reaching the windows under a box by any route.
#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

namespace {

constexpr const char* kNewGameQuestion =
    "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？";

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    saves_ = std::make_shared<tv::MemorySaveStore>();
    tv::GameState record;
    record.heroName = "アレン";
    QVERIFY(saves_->save(record, [](int) { return 1; }));
    app_ = std::make_unique<tv::App>(tv::Services{boxes_, random_, saves_}, tv::gameScreens());
    desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
    desktop_->start();
  }
  void cleanup() {
    desktop_.reset();
    app_.reset();
    QLocale::setDefault(QLocale::system());
  }

  void boxesSpeakJapaneseAndAnswerEnterAndEscape_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("front");  // the screen in front once the box has gone
    const QStringList yesNo{"いいえ", "はい"};
    for (const char* locale : {"C", "en_US", "ja_JP"}) {
      const QByteArray at = QByteArray(" in ") + locale;
      QTest::newRow("Enter says yes" + at)
          << locale << true << int(Qt::Key_Return) << yesNo << "キャラクター作成";
      QTest::newRow("Escape says no" + at)
          << locale << true << int(Qt::Key_Escape) << yesNo << "タイトル";
      QTest::newRow("Enter closes OK" + at)
          << locale << false << int(Qt::Key_Return) << QStringList{"OK"} << "タイトル";
      QTest::newRow("Escape closes OK" + at)
          << locale << false << int(Qt::Key_Escape) << QStringList{"OK"} << "タイトル";
    }
  }

  void boxesSpeakJapaneseAndAnswerEnterAndEscape() {
    QFETCH(QString, locale);
    QFETCH(bool, yesNo);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(QString, front);
    QLocale::setDefault(QLocale(locale));
    QMessageBox* box = openBox(yesNo);
    QVERIFY(box);
    QStringList seen;
    for (QAbstractButton* button : box->buttons()) seen << button->text();
    seen.sort();
    QCOMPARE(seen, buttons);
    QTest::keyClick(box, Qt::Key(key));
    QVERIFY(!desktop_->box());
    QVERIFY(!app_->openBox());
    QCOMPARE(QString::fromStdString(app_->front()->name()), front);
  }

  // The window manager's close box answers as Escape does.
  void theCloseBoxSaysNo() {
    QMessageBox* box = openBox(true);
    QVERIFY(box);
    box->close();
    QVERIFY(!app_->openBox());
    QCOMPARE(app_->front()->name(), std::string("タイトル"));
  }

  // Under a box the windows take nothing: a screen reader's press, a click the window system
  // still delivers, a key sent to a window. The box is answered once, whatever arrives twice.
  void nothingReachesTheWindowsUnderABox() {
    QMessageBox* box = openBox(true);
    QVERIFY(box);
    tv::desktop::ScreenWindow* title = desktop_->windowOf("タイトル");
    const tv::ScreenId id = app_->front()->id();
    desktop_->activate(id, "ボタンexit");
    desktop_->click(id, "ボタンcontinue");
    desktop_->closeBox(id);
    QTest::keyClick(title, Qt::Key_Escape);
    QVERIFY(app_->openBox());
    QCOMPARE(desktop_->box(), box);
    QCOMPARE(app_->front()->name(), std::string("タイトル"));
    const int number = app_->openBox()->id;
    desktop_->answerBox(number, true);
    desktop_->answerBox(number, false);
    QCOMPARE(app_->front()->name(), std::string("キャラクター作成"));
    QVERIFY(!app_->ended());
  }

 private:
  // The new-game question, or an OK box of the game's own.
  QMessageBox* openBox(bool yesNo) {
    if (yesNo) {
      desktop_->click(app_->front()->id(), "ボタンnewgame");
    } else {
      app_->tell("正常に保存されました");
      desktop_->sync();
    }
    QMessageBox* box = desktop_->box();
    if (box && !QTest::qWaitForWindowActive(box)) return nullptr;
    if (box && yesNo && box->text() != kNewGameQuestion) return nullptr;
    return box;
  }

  tv::BoxHost boxes_;
  tv::headless::ScriptRandom random_;
  std::shared_ptr<tv::MemorySaveStore> saves_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
};

}  // namespace

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
