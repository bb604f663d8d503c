// The floor for the speed figures: a small Qt 6 Widgets program that maps one window of the
// title screen's size with five labels of Japanese text in the game's fonts (IPA Mincho and IPA
// P Gothic), as any program that shows text loads the font configuration, and idles. A click in
// its window opens the next one, as the game opens a screen's window and closes the last: built
// hidden with its native window, the last one hidden and deleted, the new one shown in its place,
// raised and activated. The first window is titled TALVERON-FLOOR, the next TALVERON-FLOOR 2 and so
// on.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
 public:
  explicit FloorWindow(int number) : number_(number) {
    setWindowTitle(number == 1 ? QString("TALVERON-FLOOR")
                               : QString("TALVERON-FLOOR %1").arg(number));
    setFixedSize(441, 616);
    const char* lines[] = {"第一章　精霊の洞窟", "はじめから", "つづきから", "スタッフ", "おわる"};
    for (int i = 0; i < 5; ++i) {
      auto* label = new QLabel(QString::fromUtf8(lines[i]), this);
      label->setFont(i == 0 ? QFont("IPAMincho", 12, QFont::Bold) : QFont("IPAPGothic", 9));
      label->setGeometry(40, 316 + i * 52, 361, 30);
    }
  }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    auto* next = new FloorWindow(number_ + 1);
    next->ensurePolished();
    next->winId();
    hide();
    deleteLater();
    next->move(pos());
    next->show();
    next->raise();
    next->activateWindow();
  }

 private:
  int number_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto* window = new FloorWindow(1);
  window->show();
  return app.exec();
}
