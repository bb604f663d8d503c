// What a screen reader finds on every screen of the game: every control the keyboard can reach
// has a name, the battle's drop areas and the potions say what they hold, and a message line is
// read as its text.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "game/new_hero.h"
#include "screens/ability_icons.h"
#include "screens/battle/battle_controls.h"
#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"

namespace {

using tv::desktop::Desktop;

// A hero fresh from character creation, back from the cave, carrying a few of each potion.
tv::GameState preparedRecord() {
  tv::GameState record =
      tv::newHero({.portrait = 3, .name = "アレン", .month = "4", .day = "9", .answers = {}});
  record.set(tv::slot::location, 2);
  const tv::Slot potions[] = {tv::slot::potionA,      tv::slot::potionB,
                              tv::slot::potionC,      tv::slot::magicPotionA,
                              tv::slot::magicPotionB, tv::slot::magicPotionC};
  for (int i = 0; i < 6; ++i) record.set(potions[i], i + 1);
  record.set(tv::slot::gold, 1000);
  return record;
}

// The game on the desktop, with the prepared record saved in memory, boxes that answer No and
// draws that come out as 1.
struct Game {
  Game() : app({dialogs, random, saves}, tv::gameScreens()), desktop(app) {
    saves->save(preparedRecord(), [](int n) { return n; });
    random.setDefault(1);
    desktop.start();
  }
  // Opens a screen as a hand-off would, in place of every open one.
  void open(const std::string& screen) {
    app.replaceAll(screen);
    desktop.sync();
  }
  // Opens a screen, then clicks the controls in turn.
  void openAndClick(const QString& screen, const QStringList& clicks) {
    open(screen.toStdString());
    for (const QString& control : clicks) click(control.toStdString());
  }
  tv::ScreenId front() const { return app.front()->id(); }
  void click(const std::string& control) { desktop.click(front(), control); }
  void drop(const std::string& source, const std::string& target) {
    desktop.drop(front(), target, source);
  }
  QWidget* window() const { return desktop.windowOf(app.front()->name()); }
  // What a screen reader names the control by.
  QString nameOf(const char* control) const {
    auto* widget = window()->findChild<QWidget*>(QString::fromUtf8(control));
    if (!widget) return "(no control " + QString::fromUtf8(control) + ")";
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }

  tv::headless::ScriptDialogs dialogs;
  tv::headless::ScriptRandom random;
  std::shared_ptr<tv::MemorySaveStore> saves = std::make_shared<tv::MemorySaveStore>();
  tv::App app;
  Desktop desktop;
};

// The control a node of the accessibility tree belongs to: the nearest widget with a name.
QString controlOf(QAccessibleInterface* node) {
  for (QObject* at = node->object(); at; at = at->parent()) {
    if (!at->objectName().isEmpty()) return at->objectName();
  }
  return "(unnamed widget)";
}

// A widget that hands its focus on (the text field inside a list hands it to the list) is never
// where the keyboard stops: the screen reader names the one that takes the focus.
bool handsFocusOn(QAccessibleInterface* node) {
  const auto* widget = qobject_cast<const QWidget*>(node->object());
  return widget && widget->focusProxy();
}

// The nodes under `node` that the keyboard can reach and that are shown: the controls of those
// with no name go to `unnamed`. Returns how many were found.
int collectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
  const QAccessible::State state = node->state();
  int reached = 0;
  if (state.focusable && !state.invisible && !handsFocusOn(node)) {
    ++reached;
    if (node->text(QAccessible::Name).isEmpty()) unnamed << controlOf(node);
  }
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) reached += collectUnnamed(child, unnamed);
  }
  return reached;
}

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlTheKeyboardReachesHasAName_data();
  void everyControlTheKeyboardReachesHasAName();
  void everyControlThatTakesAClickCanBePressed_data() {
    everyControlTheKeyboardReachesHasAName_data();
  }
  void everyControlThatTakesAClickCanBePressed();
  void aFieldIsNamedByWhatItAsksForNotByWhatIsTyped();
  void aFieldIsReadWholeAndEditedAsKeysWouldEditIt();
  void theQuestionnairesListsOptionsAndFramesReadAsTheirKinds();
  void theDropAreasSayWhatTheyHold();
  void thePotionsSayTheirNameAndHowManyAreLeft();
  void aMessageLineIsReadAsItsText();
  void theMonstersAndTheirButtonsSayWhereTheyStand();
  void theSkillListReadsEachRecipeIcon();
};

void AccessibleNamesTest::everyControlTheKeyboardReachesHasAName_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QStringList>("clicks");  // made before the names are read
  for (const auto& [name, factory] : tv::gameScreens().screens) {
    QTest::newRow(name.c_str()) << QString::fromStdString(name) << QStringList();
  }
  // The states that show controls the opened screens keep hidden.
  QTest::newRow("戦闘, choosing a target") << "戦闘" << QStringList{"普通攻撃"};
  QTest::newRow("戦闘, choosing a potion") << "戦闘" << QStringList{"アイテム"};
  QTest::newRow("戦闘, persuading") << "戦闘" << QStringList{"説得"};
  QTest::newRow("呪紋師の集落, shop") << "呪紋師の集落" << QStringList{"Image5"};
  QTest::newRow("呪紋師の集落, home") << "呪紋師の集落" << QStringList{"Image4"};
  QTest::newRow("呪紋師の集落, temple") << "呪紋師の集落" << QStringList{"image8"};
  QTest::newRow("オープニング, last page")
      << "オープニング" << QStringList{"next1", "next2", "next3"};
}

void AccessibleNamesTest::everyControlTheKeyboardReachesHasAName() {
  QFETCH(QString, screen);
  QFETCH(QStringList, clicks);
  Game game;
  game.openAndClick(screen, clicks);
  QWidget* window = game.window();
  QVERIFY(window);
  QStringList unnamed;
  // Every one of these states has something to press: a walk that finds nothing saw nothing.
  QVERIFY(collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed) > 0);
  QVERIFY2(unnamed.isEmpty(), qPrintable(screen + ": no name for " + unnamed.join(", ")));
}

// A screen reader's press (or toggle, for an option) does what a click does, on every control
// shown that the game takes a click on.
void AccessibleNamesTest::everyControlThatTakesAClickCanBePressed() {
  QFETCH(QString, screen);
  QFETCH(QStringList, clicks);
  Game game;
  game.openAndClick(screen, clicks);
  const tv::Screen& front = *game.app.front();
  QStringList unpressable;
  int pressable = 0;
  for (const tv::Control& control : front.controls()) {
    if (!front.isShown(control) || !front.isActive(control) || !front.reactsToClick(control.name)) {
      continue;
    }
    auto* widget = game.window()->findChild<QWidget*>(QString::fromStdString(control.name));
    QAccessibleActionInterface* actions =
        widget ? QAccessible::queryAccessibleInterface(widget)->actionInterface() : nullptr;
    const QStringList names = actions ? actions->actionNames() : QStringList();
    if (names.contains(QAccessibleActionInterface::pressAction()) ||
        names.contains(QAccessibleActionInterface::toggleAction())) {
      ++pressable;
    } else {
      unpressable << QString::fromStdString(control.name);
    }
  }
  QVERIFY2(unpressable.isEmpty(), qPrintable(screen + ": no press for " + unpressable.join(", ")));
  qInfo("%d controls that take a click, each with a press", pressable);
}

void AccessibleNamesTest::aFieldIsNamedByWhatItAsksForNotByWhatIsTyped() {
  Game game;
  game.open("キャラクター作成");
  game.desktop.setText(game.front(), "名前", "リナ");
  const auto field = [&](const char* control) {
    auto* widget = game.window()->findChild<QWidget*>(QString::fromUtf8(control));
    return QAccessible::queryAccessibleInterface(widget);
  };
  QCOMPARE(field("名前")->text(QAccessible::Name), QString("キャラクター名"));
  QCOMPARE(field("名前")->text(QAccessible::Value), QString("リナ"));
  // Qt on Linux names an editable list by its text, and a screen reader reads the list's label
  // from the label it is the buddy of.
  const auto labels = field("月")->relations(QAccessible::Label);
  QCOMPARE(labels.size(), 1);
  QCOMPARE(labels.first().first->text(QAccessible::Name), QString("生年月日の月"));
}

void AccessibleNamesTest::aFieldIsReadWholeAndEditedAsKeysWouldEditIt() {
  Game game;
  game.open("キャラクター作成");
  game.desktop.setText(game.front(), "名前", "リナ");
  auto* widget = game.window()->findChild<QWidget*>("名前");
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(widget);
  QAccessibleTextInterface* text = field->textInterface();
  QAccessibleEditableTextInterface* editable = field->editableTextInterface();
  QVERIFY(text && editable);
  const auto heard = [&] { return game.app.front()->find("名前")->caption; };

  // One run of attributes over the whole text, from any of its offsets: a screen reader that
  // reads a line run by run reads every character of it.
  for (int offset : {0, 1, 2}) {
    int start = -1, end = -1;
    text->attributes(offset, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
  }
  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString("リナ"));

  // Inserted, deleted or replaced text is typed: the game hears it, and the limit of eight holds.
  editable->insertText(2, "ス");
  QCOMPARE(heard(), "リナス");
  editable->deleteText(0, 1);
  QCOMPARE(heard(), "ナス");
  editable->replaceText(0, 2, "アレン");
  QCOMPARE(heard(), "アレン");
  editable->insertText(3, "ラルフリード");
  QCOMPARE(heard(), "アレンラルフリー");
  // An edit outside the text changes nothing.
  editable->deleteText(5, 12);
  editable->insertText(-1, "x");
  QCOMPARE(heard(), "アレンラルフリー");
  QCOMPARE(field->text(QAccessible::Value), QString("アレンラルフリー"));

  // A text padded past its end by the bridge (an insert given a length longer than its text)
  // is taken up to its first control character; the clipboard's tab is refused at 決定.
  editable->replaceText(0, 8, QString("ケイ") + QChar(0) + "74");
  QCOMPARE(heard(), "ケイ");
  editable->insertText(2, QString("ト") + QChar(0x1b) + "x");
  QCOMPARE(heard(), "ケイト");
  QApplication::clipboard()->setText("ア\tレン");
  widget->setFocus();
  static_cast<QLineEdit*>(widget)->selectAll();
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(heard(), "ア\tレン");
  game.click("決定");
  QCOMPARE(game.dialogs.latest(), std::optional<std::string>("名前に制御文字は使えません。"));
  QCOMPARE(game.app.front()->name(), std::string("キャラクター作成"));
}

void AccessibleNamesTest::theQuestionnairesListsOptionsAndFramesReadAsTheirKinds() {
  Game game;
  game.open("キャラクター作成");
  const auto node = [&](const char* control) {
    auto* widget = game.window()->findChild<QWidget*>(QString::fromUtf8(control));
    return QAccessible::queryAccessibleInterface(widget);
  };
  // A list whose entry can be typed: a combo box whose value is what it shows.
  QCOMPARE(node("月")->role(), QAccessible::ComboBox);
  QCOMPARE(node("月")->text(QAccessible::Name), QString("生年月日の月"));
  game.desktop.setText(game.front(), "月", "7");
  QCOMPARE(node("月")->text(QAccessible::Value), QString("7"));
  // A frame is a group named by its title.
  QCOMPARE(node("性別")->role(), QAccessible::Grouping);
  QCOMPARE(node("性別")->text(QAccessible::Name), QString("性別"));
  // An option is a radio button named by its caption, checked or not.
  QAccessibleInterface* female = node("女");
  QCOMPARE(female->role(), QAccessible::RadioButton);
  QCOMPARE(female->text(QAccessible::Name), QString("女"));
  QVERIFY(female->state().checkable);
  QVERIFY(!female->state().checked);
  QVERIFY(node("男")->state().checked);
  // Toggled from a screen reader, it is chosen as a click chooses it: the game hears of it.
  QAccessibleActionInterface* actions = female->actionInterface();
  QVERIFY(actions);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(game.app.front()->find("女")->selected);
  QVERIFY(!game.app.front()->find("男")->selected);
  QVERIFY(female->state().checked);
  QVERIFY(!node("男")->state().checked);
}

void AccessibleNamesTest::theDropAreasSayWhatTheyHold() {
  Game game;
  game.open("戦闘");
  QCOMPARE(game.nameOf("Image1"), QString("ドロップエリア1、空き"));
  QCOMPARE(game.nameOf("火"), QString("火"));
  QCOMPARE(game.nameOf("フェイント"), QString("フェイント"));
  game.drop("火", "Image1");
  game.drop("剣", "Image3");
  game.drop("水", "Image1");
  QCOMPARE(game.nameOf("Image1"), QString("ドロップエリア1、水"));
  QCOMPARE(game.nameOf("Image2"), QString("ドロップエリア2、空き"));
  QCOMPARE(game.nameOf("Image3"), QString("ドロップエリア3、剣"));
  // A command empties the areas.
  game.click("普通攻撃");
  QCOMPARE(game.nameOf("Image1"), QString("ドロップエリア1、空き"));
  QCOMPARE(game.nameOf("Image3"), QString("ドロップエリア3、空き"));
}

void AccessibleNamesTest::thePotionsSayTheirNameAndHowManyAreLeft() {
  Game game;
  game.open("戦闘");
  game.click("アイテム");
  QCOMPARE(game.nameOf("薬A"), QString("回復薬（小）、1個"));
  QCOMPARE(game.nameOf("魔法薬C"), QString("魔法薬（大）、6個"));

  game.open("アイテム表示");
  QCOMPARE(game.nameOf("Image2"), QString("回復薬（中）、2個"));
  game.click("Image2");
  QCOMPARE(game.nameOf("Image2"), QString("回復薬（中）、1個"));

  game.open("呪紋師の集落");
  game.click("Image5");
  QCOMPARE(game.nameOf("魔法薬A"), QString("魔法薬（小）、4個、２０Ｇ"));
  game.click("魔法薬A");
  QCOMPARE(game.nameOf("魔法薬A"), QString("魔法薬（小）、5個、２０Ｇ"));
}

void AccessibleNamesTest::aMessageLineIsReadAsItsText() {
  Game game;
  game.open("戦闘");
  auto* line = game.window()->findChild<QLabel*>("メッセージ1");
  QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::StaticText);
  const QString opening = line->text();
  QVERIFY(!opening.isEmpty());
  QCOMPARE(game.nameOf("メッセージ1"), opening);
  game.click("普通攻撃");
  QVERIFY(line->text() != opening);
  QCOMPARE(game.nameOf("メッセージ1"), line->text());
}

void AccessibleNamesTest::theMonstersAndTheirButtonsSayWhereTheyStand() {
  Game game;
  game.open("戦闘");
  game.click("普通攻撃");
  const char* places[] = {"左の", "中央の", "右の"};
  int standing = 0;
  for (size_t k = 0; k < 3; ++k) {
    const std::string picture(tv::battle::kMonsterPictures[k].view());
    const std::string button(tv::battle::kTargetButtons[k].view());
    const auto* widget = game.window()->findChild<QWidget*>(QString::fromStdString(picture));
    // A monster that never stood on the field has no widget yet.
    if (!widget || !widget->isVisibleTo(game.window())) continue;
    ++standing;
    const std::string monster = game.app.front()->find(button)->caption;
    QCOMPARE(game.nameOf(picture.c_str()), places[k] + QString::fromStdString(monster));
    QCOMPARE(game.nameOf(button.c_str()), game.nameOf(picture.c_str()));
  }
  QVERIFY(standing > 0);
}

void AccessibleNamesTest::theSkillListReadsEachRecipeIcon() {
  Game game;
  game.open("スキル表示");
  QStringList iconNames;
  for (const auto& icon : tv::kAbilityIcons) {
    const std::string_view name = icon.control.view();
    iconNames << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  for (const char* icon : {"技A1", "技A2", "技A3"}) QVERIFY(iconNames.contains(game.nameOf(icon)));
}

}  // namespace

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
