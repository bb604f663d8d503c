// The longest texts the game writes fit the controls that show them, in the IPA fonts: a
// monster's name on a target button, the longest battle messages, the longest weapon name, the
// hero's name of eight full-width characters (and a longer one from an old save, cut), and HP,
// MP, gold and counts up to the largest value a slot holds.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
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

// The longest name a player can type: eight full-width characters.
constexpr const char* kLongestName = "アレクサンドロス";

// The game on one screen, opened on a save file holding `record`, with the longest name unless
// the record names the hero.
struct OpenScreen {
  OpenScreen(const char* screen, tv::GameState record)
      : app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, tv::gameScreens()),
        desktop(app) {
    if (record.heroName.empty()) record.heroName = kLongestName;
    app.saves().save(record, [](int n) { return n; });
    random.setDefault(1);
    app.replaceAll(screen);
    desktop.sync();
  }
  QWidget* widget(const char* name) {
    auto* window = desktop.windowOf(app.front()->name());
    return window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
  }
  QLabel* label(const char* name) { return qobject_cast<QLabel*>(widget(name)); }
  void click(const char* name) { desktop.click(app.front()->id(), name); }

  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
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

// The text drawn in a button's font fits inside the button, as the control table sizes it.
bool buttonFits(const tv::Control& button, const QString& text) {
  const QFontMetrics metrics(tv::desktop::gameFont(button.font));
  return metrics.horizontalAdvance(text) + 6 <= button.rect.width / tv::kTwipsPerPixel;
}

// Where a one-line label draws its text, in its window's coordinates: the ink of the glyphs.
QRect inkOf(QLabel* label) {
  const QFontMetrics metrics(label->font());
  const int advance = metrics.horizontalAdvance(label->text());
  int x = 0;
  if (label->alignment() & Qt::AlignRight) x = label->width() - advance;
  if (label->alignment() & Qt::AlignHCenter) x = (label->width() - advance) / 2;
  const QPoint origin = label->mapTo(label->window(), QPoint(x, metrics.ascent()));
  return metrics.tightBoundingRect(label->text()).translated(origin);
}

// The label's text fits on its one line.
bool fitsOnOneLine(QLabel* label) {
  return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
}

QRect inWindow(QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// A record whose every figure on the hero's panels is `value`.
tv::GameState heroWithFigures(int value, int location) {
  tv::GameState hero;
  hero.set(tv::slot::location, location);
  hero.set(tv::slot::floor, 1);
  for (const tv::Slot slot : {tv::slot::hp, tv::slot::maxHp, tv::slot::mp, tv::slot::maxMp,
                              tv::slot::gold, tv::slot::exp, tv::slot::expNext, tv::slot::level}) {
    hero.set(slot, value);
  }
  for (int slot = tv::slot::potionA; slot <= tv::slot::magicPotionC; ++slot)
    hero.set(tv::Slot(slot), value);
  return hero;
}

// The places that show the hero's name, and where each screen is opened from.
constexpr std::pair<const char*, int> kNamePanels[] = {
    {"呪紋師の集落", 1}, {"精霊の洞窟", 2}, {"戦闘", 2}, {"ステータス", 1}, {"アイテム表示", 1},
};

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }

  void battleTextsFit() {
    tv::GameState hero;
    hero.set(tv::slot::location, 2);
    hero.set(tv::slot::floor, 1);
    OpenScreen battle("戦闘", hero);
    // Measured from the table: the buttons open hidden and get their widgets when first shown.
    for (const char* button :
         {"ボタン1", "ボタン2", "ボタン3", "ボタン説得1", "ボタン説得2", "ボタン説得3"}) {
      const tv::Control* control = battle.app.front()->find(button);
      QVERIFY2(control, button);
      QVERIFY2(buttonFits(*control, "ウィルオーウィスプ"), button);
    }
    const QString longest[] = {
        "精神のあらわれの魔力の弾丸で、99のダメージをうけた",
        "アレクサンドロスはウィルオーウィスプの攻撃をかわした",
        "アレクサンドロスは、インペリアルブレードを試してみた！",
        "アレクサンドロスは、ディメンショングラビティを放った！",
        "アレクサンドロスのオーバーブレイクは、12上昇した",
        "アレクサンドロスは今までの精神体を解放し、",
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
    hero.set(tv::slot::location, 1);
    hero.set(tv::slot::intellect, 46);  // 大いなる闇に棲む
    hero.set(tv::slot::charm, 45);      // 宝石のちりばめられた
    hero.set(tv::slot::strength, 46);   // 魔法剣士の
    hero.set(tv::slot::agility, 71);    // 大精霊の剣
    hero.set(tv::slot::spirit, 101);    // 神器
    OpenScreen status("ステータス", hero);
    auto* name = qobject_cast<QLabel*>(status.widget("武器表示"));
    QVERIFY(name);
    QCOMPARE(name->text(),
             QString("大いなる闇に棲む宝石のちりばめられた魔法剣士の大精霊の剣(神器)"));
    QVERIFY(fits(name, name->text()));
  }

  void theNameBoxTakesEightCharacters() {
    OpenScreen create("キャラクター作成", tv::GameState());
    auto* box = qobject_cast<QLineEdit*>(create.widget("名前"));
    QVERIFY(box);
    box->selectAll();
    // Typed as an input method commits it.
    QInputMethodEvent typed;
    typed.setCommitString("アレクサンドロス大王");
    QApplication::sendEvent(box, &typed);
    QCOMPARE(box->text(), QString(kLongestName));
    QCOMPARE(create.app.front()->find("名前")->caption, std::string(kLongestName));
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 8 <= box->width());
  }

  void theNameShowsWholeOrCutOnItsLine_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drawn");
    for (const auto& [screen, location] : kNamePanels) {
      QTest::addRow("%s, eight characters", screen)
          << screen << location << kLongestName << kLongestName;
      QTest::addRow("%s, an old save's longer name", screen)
          << screen << location << "アレクサンドロス大王様"
          << "アレクサンドロ…";
    }
  }

  void theNameShowsWholeOrCutOnItsLine() {
    QFETCH(QString, screen);
    QFETCH(int, location);
    QFETCH(QString, name);
    QFETCH(QString, drawn);
    tv::GameState hero = heroWithFigures(10, location);
    hero.heroName = name.toStdString();
    OpenScreen open(screen.toUtf8().constData(), hero);
    QCOMPARE(open.app.front()->find("名前")->caption, name.toStdString());
    QLabel* label = open.label("名前");
    QCOMPARE(label->text(), drawn);
    QVERIFY2(fitsOnOneLine(label), qPrintable(label->text()));
    // A screen reader hears the whole name, however it is drawn.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), name);
  }

  // A battle message keeps the whole name; the window draws it cut, on the message's line.
  void aBattleMessageDrawsALongNameCut() {
    tv::GameState hero = heroWithFigures(10, 2);
    hero.heroName = "アレクサンドロス大王様";
    OpenScreen battle("戦闘", hero);
    battle.click("普通攻撃");
    const tv::Screen& screen = *battle.app.front();
    for (const char* target : {"ボタン1", "ボタン2", "ボタン3"}) {
      if (screen.isShown(*screen.find(target))) {
        battle.click(target);
        break;
      }
    }
    const std::string& message = battle.app.front()->find("メッセージ1")->caption;
    QVERIFY2(message.starts_with(hero.heroName + "は"), message.c_str());
    QLabel* line = battle.label("メッセージ1");
    QVERIFY2(line->text().startsWith("アレクサンドロ…は"), qPrintable(line->text()));
    QVERIFY(fitsOnOneLine(line));
  }

  void bigFiguresReadCleanly_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("value");
    for (const auto& [screen, location] : kNamePanels) {
      for (const int value : {1, 32767})
        QTest::addRow("%s, %d", screen, value) << screen << location << value;
    }
  }

  // Current value, slash and maximum never touch, and stay on the panel; gold and counts fit
  // their labels.
  void bigFiguresReadCleanly() {
    QFETCH(QString, screen);
    QFETCH(int, location);
    QFETCH(int, value);
    OpenScreen open(screen.toUtf8().constData(), heroWithFigures(value, location));
    const std::string name = screen.toStdString();
    // The panel each screen's figures stand on.
    const char* panel = name == "精霊の洞窟"     ? "Shape2"
                        : name == "戦闘"         ? "Shape8"
                        : name == "呪紋師の集落" ? nullptr
                                                 : "人物欄";
    const QRect bounds =
        panel ? inWindow(open.widget(panel))
              : QRect(0, 0, open.widget("場所枠")->x(), open.widget("場所枠")->height());
    const char* rows[][3] = {{"現在HP表示", "HP区切り", "最大HP表示"},
                             {"現在MP表示", "MP区切り", "最大MP表示"},
                             {"経験値現在", "経験値区切り", "経験値最大"}};
    int checked = 0;
    for (auto [current, slash, limit] : rows) {
      if (name == "精霊の洞窟" || name == "戦闘")
        slash = current[2] == 'H' ? "スラッシュ1" : "スラッシュ2";
      if (!open.widget(current)) continue;
      const QRect ink[] = {inkOf(open.label(current)), inkOf(open.label(slash)),
                           inkOf(open.label(limit))};
      for (const char* part : {current, slash, limit}) {
        QVERIFY2(fitsOnOneLine(open.label(part)), part);
      }
      const QString at = QStringLiteral("%1: %2..%3 %4..%5 %6..%7")
                             .arg(current)
                             .arg(ink[0].left())
                             .arg(ink[0].right())
                             .arg(ink[1].left())
                             .arg(ink[1].right())
                             .arg(ink[2].left())
                             .arg(ink[2].right());
      QVERIFY2(ink[0].right() + 1 < ink[1].left(), qPrintable(at));
      QVERIFY2(ink[1].right() + 1 < ink[2].left(), qPrintable(at));
      QVERIFY2(bounds.contains(ink[0]) && bounds.contains(ink[2]), current);
      ++checked;
    }
    QVERIFY(checked >= 2);
    if (open.widget("お金表示")) QVERIFY(fitsOnOneLine(open.label("お金表示")));
  }

  // The potion counts of the village shop, the item screen and the battle's potion panel.
  void bigCountsFit() {
    const char* village[] = {"薬A個数",     "薬B個数",     "薬C個数",
                             "魔法薬A個数", "魔法薬B個数", "魔法薬C個数"};
    const char* items[] = {"回復薬A", "回復薬B", "回復薬C", "魔法薬A", "魔法薬B", "魔法薬C"};
    OpenScreen shop("呪紋師の集落", heroWithFigures(32767, 1));
    shop.click("Image5");
    for (const char* count : village) {
      QCOMPARE(shop.label(count)->text(), QString("32767"));
      QVERIFY2(fitsOnOneLine(shop.label(count)), count);
    }
    OpenScreen list("アイテム表示", heroWithFigures(32767, 1));
    for (const char* count : items) {
      QCOMPARE(list.label(count)->text(), QString("32767"));
      QVERIFY2(fitsOnOneLine(list.label(count)), count);
    }
    OpenScreen battle("戦闘", heroWithFigures(32767, 2));
    battle.click("アイテム");
    for (const char* count : {"薬Aラベル", "薬Bラベル", "薬Cラベル", "魔法薬Aラベル",
                              "魔法薬Bラベル", "魔法薬Cラベル"}) {
      QVERIFY2(battle.label(count)->isVisible(), count);
      QVERIFY2(battle.label(count)->text().contains("32767"), count);
      QVERIFY2(fitsOnOneLine(battle.label(count)), count);
    }
  }
};

}  // namespace

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
