// The desktop's message boxes in a real QMessageBox: Japanese buttons whatever the locale,
// Enter for the default choice and Escape for No (or OK).
#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "desktop/qt_dialogs.h"

namespace {

// Answers the box that is about to open with one key, after noting its buttons.
void answerNextBox(Qt::Key key, QStringList& buttons) {
  QTimer::singleShot(0, [key, &buttons] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    buttons.sort();
    QTest::keyClick(box, key);
  });
}

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  void boxesSpeakJapaneseAndAnswerEnterAndEscape_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("answer");
    const QStringList yesNo{"いいえ", "はい"};
    for (const char* locale : {"C", "en_US", "ja_JP"}) {
      const QByteArray at = QByteArray(" in ") + locale;
      QTest::newRow("Enter says yes" + at)
          << locale << true << int(Qt::Key_Return) << yesNo << true;
      QTest::newRow("Escape says no" + at)
          << locale << true << int(Qt::Key_Escape) << yesNo << false;
      QTest::newRow("Enter closes OK" + at)
          << locale << false << int(Qt::Key_Return) << QStringList{"OK"} << true;
      QTest::newRow("Escape closes OK" + at)
          << locale << false << int(Qt::Key_Escape) << QStringList{"OK"} << true;
    }
  }

  void boxesSpeakJapaneseAndAnswerEnterAndEscape() {
    QFETCH(QString, locale);
    QFETCH(bool, yesNo);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(bool, answer);
    QLocale::setDefault(QLocale(locale));
    tv::desktop::QtDialogs dialogs;
    QStringList seen;
    answerNextBox(Qt::Key(key), seen);
    if (yesNo) {
      QCOMPARE(
          dialogs.ask(
              "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？"),
          answer);
    } else {
      dialogs.message("正常に保存されました");
    }
    QCOMPARE(seen, buttons);
  }
};

}  // namespace

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
