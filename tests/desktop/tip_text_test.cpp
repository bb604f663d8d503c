// Tooltips stay small: a tip is cut to a few lines, and the cut name of a huge old save opens a
// tooltip of a few lines rather than one the height of the screen.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "desktop/tip_text.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

using tv::desktop::kTipLineLength;
using tv::desktop::kTipLines;
using tv::desktop::tipShown;

class TipTextTest : public QObject {
  Q_OBJECT

 private slots:
  void tipsAreCutToAFewLines_data() {
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");
    const QString line(kTipLineLength, QChar(u'ア'));
    QTest::newRow("short") << "剣を使っての攻撃力です。"
                           << "剣を使っての攻撃力です。";
    QTest::newRow("four lines") << "1\n2\n3\n4"
                                << "1\n2\n3\n4";
    QTest::newRow("five lines") << "1\n2\n3\n4\n5"
                                << "1\n2\n3\n4…";
    QTest::newRow("one full line") << line << line;
    QTest::newRow("a long line wraps") << line + "イ" << line + "\nイ";
    QTest::newRow("a huge line") << QString(100000, QChar(u'ア'))
                                 << QStringList(kTipLines, line).join('\n') + "…";
    // A character outside the basic plane is never cut in two.
    const QString wide = QString(kTipLineLength - 1, QChar(u'ア')) + QString::fromUtf8("𠮷");
    QTest::newRow("a wide character at the edge") << wide << wide.left(kTipLineLength - 1) + "\n𠮷";
    // Past the part of a UTF-8 tip that is read: full lines with their breaks, wide characters.
    QTest::newRow("many full lines") << QStringList(kTipLines * 4, line).join('\n')
                                     << QStringList(kTipLines, line).join('\n') + "…";
    const QString wideLine = QString::fromUtf8("𠮷").repeated(kTipLineLength / 2);
    QTest::newRow("wide characters")
        << wideLine.repeated(kTipLines * 4) << QStringList(kTipLines, wideLine).join('\n') + "…";
  }
  void tipsAreCutToAFewLines() {
    QFETCH(QString, tip);
    QFETCH(QString, shown);
    QCOMPARE(tipShown(tip), shown);
    // A UTF-8 tip is shown alike, though only its beginning is made Qt text.
    QCOMPARE(tipShown(tip.toStdString()), shown);
  }

  void theCutNameOfAHugeSaveOpensASmallTooltip() {
    tv::headless::ScriptDialogs dialogs;
    tv::headless::ScriptRandom random;
    auto saves = std::make_shared<tv::MemorySaveStore>();
    tv::App app({dialogs, random, saves}, tv::gameScreens());
    tv::desktop::Desktop desktop(app);
    tv::GameState hero;
    hero.set(tv::slot::location, 1);
    hero.heroName = std::string(300000, 'A');
    QVERIFY(saves->save(hero, [](int) { return 1; }));
    app.replaceAll("アイテム表示");
    desktop.sync();
    auto* name = desktop.windowOf("アイテム表示")->findChild<QLabel*>("名前");
    QVERIFY(name);
    const QString tip = name->toolTip();
    QVERIFY(tip.startsWith("AAAA") && tip.endsWith("…"));
    QVERIFY(tip.count('\n') < kTipLines);
    QVERIFY(tip.size() <= kTipLines * (kTipLineLength + 1));
  }
};

QTEST_MAIN(TipTextTest)
#include "tip_text_test.moc"
