// The floor for the start-up figures: a small Qt 6 Widgets program that maps one window of the
// title screen's size with five labels of Japanese text in the game's fonts (IPA Mincho and IPA
// P Gothic), as any program that shows text loads the font configuration, and idles.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("TALVERON-FLOOR");
  window.setFixedSize(441, 616);
  const char* lines[] = {"第一章　精霊の洞窟", "はじめから", "つづきから", "スタッフ", "おわる"};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(QString::fromUtf8(lines[i]), &window);
    label->setFont(i == 0 ? QFont("IPAMincho", 12, QFont::Bold) : QFont("IPAPGothic", 9));
    label->setGeometry(40, 316 + i * 52, 361, 30);
  }
  window.show();
  return app.exec();
}
