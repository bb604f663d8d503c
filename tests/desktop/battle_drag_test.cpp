// The battle's drag-and-drop in the desktop front end: only the drop areas take drops, and a
// dropped icon shows in the area.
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
#include "screens/battle/battle_screen.h"
#include "script_services.h"
#include "state/save_file.h"

namespace {

class QuietDialogs : public tv::Dialogs {
 public:
  void message(const std::string&) override {}
  bool ask(const std::string&) override { return false; }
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

 private:
  QLabel* label(const char* name) { return window_->findChild<QLabel*>(QString::fromUtf8(name)); }
  // Drags `source` onto `target` as the desktop's drag would deliver it.
  void dragOnto(const char* source, QLabel* target);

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
  record.set(tv::hp, 20);
  record.set(tv::maxHp, 20);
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
  QMimeData data;
  data.setData(tv::desktop::ControlLabel::mimeType(),
               QByteArray::number(qulonglong(window_->screenId())) + ':' + source);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &dropped);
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
  // Pressing on an icon and moving starts a drag (offscreen it ends at once).
  QTest::mousePress(label("火"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseMove(label("火"), QPoint(30, 30));
  QTest::mouseRelease(label("火"), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));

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

QTEST_MAIN(BattleDragTest)
#include "battle_drag_test.moc"
