// The floor for the start-up figures: the smallest Qt 6 Widgets program that maps one window
// of the title screen's size and idles.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("TALVERON-FLOOR");
  window.setFixedSize(441, 616);
  window.show();
  return app.exec();
}
