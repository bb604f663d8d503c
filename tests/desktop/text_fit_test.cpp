// The longest texts the game writes fit the controls that show them, in the IPA fonts: a
// monster's name on a target button, the longest battle messages, the longest weapon name.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/screen_window.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"

namespace {

// The game on one screen, opened on a save file holding `record`.
struct OpenScreen {
  OpenScreen(const char* screen, tv::GameState record)
      : app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, tv::gameScreens()),
        desktop(app) {
    record.heroName = "アレクサンドル";  // a long name of seven characters
    app.saves().save(record, [](int n) { return n; });
    random.setDefault(1);
    app.replaceAll(screen);
    desktop.sync();
  }
  QWidget* widget(const char* name) {
    auto* window = desktop.windowOf(app.front()->name());
    return window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
  }

  tv::scenario::ScriptDialogs dialogs;
  tv::scenario::ScriptRandom random;
  tv::App app;
  tv::desktop::Desktop desktop;
};

// The text drawn in the widget's font fits inside it (wrapped where the label wraps).
bool fits(QWidget* widget, const QString& text) {
  const QFontMetrics metrics(widget->font());
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    return metrics.horizontalAdvance(text) + 6 <= button->width();
  }
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label->wordWrap()) return metrics.horizontalAdvance(text) <= label->width();
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text);
  return needed.height() <= label->height();
}

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }

  void battleTextsFit() {
    tv::GameState hero;
    hero.set(tv::location, 2);
    hero.set(tv::floor, 1);
    OpenScreen battle("戦闘", hero);
    for (const char* button :
         {"ボタン1", "ボタン2", "ボタン3", "ボタン説得1", "ボタン説得2", "ボタン説得3"}) {
      QVERIFY2(battle.widget(button), button);
      QVERIFY2(fits(battle.widget(button), "ウィルオーウィスプ"), button);
    }
    const QString longest[] = {
        "精神のあらわれの魔力の弾丸で、99のダメージをうけた",
        "アレクサンドルはウィルオーウィスプの攻撃をかわした",
        "アレクサンドルは、インペリアルブレードを試してみた！",
        "アレクサンドルは、ディメンショングラビティを放った！",
        "アレクサンドルのオーバーブレイクは、12上昇した",
        "アレクサンドルは今までの精神体を解放し、",
        "精霊の石版（水の紋）を手に入れた！",
    };
    for (const char* line : {"メッセージ1", "メッセージ2", "メッセージ3", "メッセージ4"}) {
      for (const QString& text : longest) {
        QVERIFY2(fits(battle.widget(line), text), qPrintable(QString(line) + ": " + text));
      }
    }
  }

  void theLongestWeaponNameFits() {
    tv::GameState hero;
    hero.set(tv::location, 1);
    hero.set(tv::intellect, 46);  // 大いなる闇に棲む
    hero.set(tv::charm, 45);      // 宝石のちりばめられた
    hero.set(tv::strength, 46);   // 魔法剣士の
    hero.set(tv::agility, 71);    // 大精霊の剣
    hero.set(tv::spirit, 101);    // 神器
    OpenScreen status("ステータス", hero);
    auto* name = qobject_cast<QLabel*>(status.widget("武器表示"));
    QVERIFY(name);
    QCOMPARE(name->text(),
             QString("大いなる闇に棲む宝石のちりばめられた魔法剣士の大精霊の剣(神器)"));
    QVERIFY(fits(name, name->text()));
  }
};

}  // namespace

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
