// A drag made with the mouse, carried out by Qt in this process. The offscreen platform ends
// every drag at once; the minimal one follows the mouse events a test sends, so a test that drags
// runs on it (its main selects it with kDragPlatform before the application starts).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace tv::testing {

inline constexpr const char* kDragPlatform = "minimal:enable_fonts";

// Presses on `source`, moves and lets go over the middle of `target`, both in one window, through
// the window as the window system delivers the mouse. Returns once the drag has ended.
inline void dragWithMouse(QWidget* source, QWidget* target) {
  QWidget* top = source->window();
  QWindow* window = top->windowHandle();
  const QPoint from = source->mapTo(top, QPoint(5, 5));
  const QPoint over = target->mapTo(top, target->rect().center());
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
  // The drag runs an event loop of its own until the button goes up.
  bool released = false;
  QTimer::singleShot(0, [&] {
    QTest::mouseMove(window, over);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, over);
    released = true;
  });
  QTest::mouseMove(window, from + QPoint(2 * QApplication::startDragDistance(), 0));
  QVERIFY(released);
}

}  // namespace tv::testing
