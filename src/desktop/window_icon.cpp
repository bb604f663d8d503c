#include "desktop/window_icon.h"

#include <QApplication>
#include <QEvent>

namespace tv::desktop {

namespace {

// Waits for the first paint, then sets the themed icon once that paint has been shown and goes.
class ThemedIconSetter : public QObject {
 public:
  ThemedIconSetter(QIcon builtIn, QString themeName)
      : builtIn_(std::move(builtIn)), themeName_(std::move(themeName)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    qApp->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          QApplication::setWindowIcon(QIcon::fromTheme(themeName_, builtIn_));
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QIcon builtIn_;
  QString themeName_;
};

}  // namespace

void setWindowIconThemedAfterFirstPaint(const QIcon& builtIn, const QString& themeName) {
  QApplication::setWindowIcon(builtIn);
  new ThemedIconSetter(builtIn, themeName);
}

}  // namespace tv::desktop
