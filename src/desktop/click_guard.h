// Keeps the second click of a double-click off what the first click brought up: the battle's
// next 次へ in the place of the one just clicked, a window that opens under the pointer, a
// message box. A widget that appears as the result of a mouse click takes no press until the
// platform's double-click interval has passed since that click.
#pragma once

#include <QtGlobal>
#include <optional>

class QEvent;
class QObject;

namespace tv::desktop {

class ClickGuard {
 public:
  // Notes what the event tells (when the mouse buttons last went down or up, when a widget
  // appeared) and says whether it is a press to drop.
  bool drops(QObject* receiver, QEvent* event);

 private:
  std::optional<quint64> lastButtonEvent_;  // the timestamp of the latest mouse button event
};

}  // namespace tv::desktop
