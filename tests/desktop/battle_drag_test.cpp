// The battle's drag-and-drop in the desktop front end: only the drop areas take drops, a
// dropped icon shows in the area, and a drop from another program or naming a control the
// battle does not have changes nothing.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/control_label.h"
#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "mouse_drag.h"
#include "screens/battle/battle_screen.h"
#include "script_services.h"
#include "state/save_file.h"

namespace {

// Every box answered as it opens: OK, or いいえ.
class QuietDialogs : public tv::BoxHost {
 public:
  void opened(tv::App& app) override { app.answerBox(app.openBox()->id, false); }
};

}  // namespace

class BattleDragTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void onlyTheDropAreasAcceptDrops();
  void aDroppedIconShowsInTheArea();
  void aDisabledIconCannotBeDragged();
  void aDropFromAnotherProgramChangesNothing();
  void aDropNamingNoControlOfTheBattleChangesNothing();

 private:
  QLabel* label(const char* name) { return window_->findChild<QLabel*>(QString::fromUtf8(name)); }
  void dragOnto(const char* source, QLabel* target);
  // The words in the three drop areas.
  std::vector<std::string> areas() const;

  QTemporaryDir dir_;
  QuietDialogs dialogs_;
  // The battle is the first screen this front end opens.
  tv::ScreenRegistry registry_{
      "戦闘", {{"戦闘", [](tv::App& app) { return std::make_unique<tv::BattleScreen>(app); }}}};
  tv::headless::ScriptRandom random_;
  std::unique_ptr<tv::App> app_;
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  tv::desktop::ScreenWindow* window_ = nullptr;
};

void BattleDragTest::init() {
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::hp, 20);
  record.set(tv::slot::maxHp, 20);
  QVERIFY(tv::saveGame(dir_.path().toStdString(), record, [](int) { return 1; }));
  random_.setDefault(1);
  app_ = std::make_unique<tv::App>(
      tv::Services{dialogs_, random_, tv::saveFolder(dir_.path().toStdString())}, registry_);
  desktop_ = std::make_unique<tv::desktop::Desktop>(*app_);
  desktop_->start();
  window_ = desktop_->windowOf("戦闘");
  QVERIFY(window_);
}

void BattleDragTest::cleanup() {
  window_ = nullptr;
  desktop_.reset();
  app_.reset();
}

void BattleDragTest::dragOnto(const char* source, QLabel* target) {
  tv::testing::dragWithMouse(label(source), target);
}

std::vector<std::string> BattleDragTest::areas() const {
  std::vector<std::string> pictures;
  for (const char* area : {"Image1", "Image2", "Image3"}) {
    pictures.push_back(app_->front()->find(area)->picture);
  }
  return pictures;
}

void BattleDragTest::onlyTheDropAreasAcceptDrops() {
  for (const char* area : {"Image1", "Image2", "Image3"}) QVERIFY(label(area)->acceptDrops());
  for (const char* other : {"火", "剣", "普通攻撃", "モンスター画像2", "メッセージ1"}) {
    QVERIFY(!label(other)->acceptDrops());
  }
}

void BattleDragTest::aDroppedIconShowsInTheArea() {
  QLabel* area = label("Image1");
  QVERIFY(area->pixmap().isNull());
  dragOnto("火", area);
  QCOMPARE(app_->front()->find("Image1")->picture, std::string("icon_fire"));
  QVERIFY(!area->pixmap().isNull());
  // A button that opened hidden gets its widget when it is first shown.
  const auto fire = [this] { return window_->findChild<QPushButton*>("ボタンスキル発動"); };
  QVERIFY(!fire() || !fire()->isVisible());
  dragOnto("火", label("Image2"));
  dragOnto("火", label("Image3"));
  QVERIFY(fire() && fire()->isVisible());
}

void BattleDragTest::aDisabledIconCannotBeDragged() {
  QTest::mouseClick(label("普通攻撃"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QVERIFY(!label("火")->isEnabled());
  QVERIFY(window_->findChild<QPushButton*>("ボタン2")->isVisible());
}

void BattleDragTest::aDropFromAnotherProgramChangesNothing() {
  // Another program's drag of the game's type, naming this battle and one of its icons: Qt gives
  // it no source in this program.
  QMimeData data;
  data.setData(tv::desktop::ControlLabel::mimeType(),
               QByteArray::number(qulonglong(window_->screenId())) + ":火");
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label("Image1"), &enter);
  QVERIFY(!enter.isAccepted());
  QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label("Image1"), &dropped);
  QVERIFY(!dropped.isAccepted());
  QCOMPARE(areas(), std::vector<std::string>(3));
}

void BattleDragTest::aDropNamingNoControlOfTheBattleChangesNothing() {
  // What a payload could name, whichever program made it.
  const tv::ScreenId battle = window_->screenId();
  desktop_->drop(battle, "Image1", "no such icon");
  desktop_->drop(battle, "no such area", "火");
  desktop_->drop(battle, "", "");
  QCOMPARE(areas(), std::vector<std::string>(3));
  QVERIFY(app_->front() && app_->front()->id() == battle);
  // The battle goes on.
  dragOnto("火", label("Image1"));
  QCOMPARE(areas()[0], std::string("icon_fire"));
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", tv::testing::kDragPlatform);
  QApplication qt(argc, argv);
  BattleDragTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "battle_drag_test.moc"
