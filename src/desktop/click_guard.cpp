#include "desktop/click_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace tv::desktop {

namespace {

// The timestamp of the mouse button event after which a widget appeared.
constexpr const char* kAppearedAfter = "talveronAppearedAfter";

}  // namespace

bool ClickGuard::drops(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (lastButtonEvent_ && receiver->isWidgetType()) {
        receiver->setProperty(kAppearedAfter, *lastButtonEvent_);
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
      lastButtonEvent_ = at;
      const QVariant appeared = receiver->property(kAppearedAfter);
      // Timestamps only grow: one from before the widget appeared is no double-click on it.
      return appeared.isValid() && at >= appeared.toULongLong() &&
             at - appeared.toULongLong() <
                 quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
    case QEvent::MouseButtonRelease:
      lastButtonEvent_ = static_cast<QMouseEvent*>(event)->timestamp();
      return false;
    default:
      return false;
  }
}

}  // namespace tv::desktop
