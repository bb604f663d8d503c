#include "desktop/game_style.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace tv::desktop {

using namespace style_colors;

namespace {

constexpr qreal kRadius = 4;

// A rounded panel with a rim, its rim drawn inside `r`.
void drawPanel(QPainter& painter, const QRect& r, const QColor& face, const QColor& rim,
               qreal rimWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(rim, rimWidth));
  painter.setBrush(face);
  const qreal inset = rimWidth / 2;
  painter.drawRoundedRect(QRectF(r).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
  painter.restore();
}

bool isEnabled(const QStyleOption& option) {
  return option.state & QStyle::State_Enabled;
}

}  // namespace

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QPalette GameStyle::standardPalette() const {
  QPalette p;
  p.setColor(QPalette::Window, kNight);
  // Texts without a colour of their own stay black, as the screens were laid out.
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Base, kParchment);
  p.setColor(QPalette::AlternateBase, kParchment.lighter(104));
  p.setColor(QPalette::Text, kInk);
  p.setColor(QPalette::PlaceholderText, kDusk);
  p.setColor(QPalette::Button, kDusk);
  p.setColor(QPalette::ButtonText, kParchment);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Light, kDusk.lighter(140));
  p.setColor(QPalette::Midlight, kDusk.lighter(120));
  p.setColor(QPalette::Mid, kDusk.darker(120));
  p.setColor(QPalette::Dark, kNight);
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, kGold);
  p.setColor(QPalette::HighlightedText, kInk);
  p.setColor(QPalette::Link, kGold);
  p.setColor(QPalette::ToolTipBase, kParchment);
  p.setColor(QPalette::ToolTipText, kInk);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
  p.setColor(QPalette::Disabled, QPalette::Button, kDisabledFace);
  p.setColor(QPalette::Disabled, QPalette::Base, kParchment.darker(112));
  p.setColor(QPalette::Disabled, QPalette::Text, kDusk);
  return p;
}

void GameStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (auto* box = qobject_cast<QMessageBox*>(widget)) {
    box->setFont(QFont(theme::kGothic, 11));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, kParchment);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    box->setPalette(palette);
    box->installEventFilter(this);
  }
}

bool GameStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    auto* box = static_cast<QWidget*>(watched);
    QPainter painter(box);
    painter.setPen(QPen(kGold, 2));
    painter.drawRect(QRectF(box->rect()).adjusted(1, 1, -1, -1));
  }
  return QProxyStyle::eventFilter(watched, event);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  const bool enabled = isEnabled(*option);
  const QStyle::State state = option->state;
  switch (element) {
    case PE_PanelButtonCommand: {
      // Violet with a gold rim, as the title's buttons; a dark face and a grey rim when disabled.
      QColor face = kDusk;
      if (!enabled) {
        face = kDisabledFace;
      } else if (state & (State_Sunken | State_On)) {
        face = kDusk.darker(125);
      } else if (state & State_MouseOver) {
        face = kDusk.lighter(120);
      }
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
      drawPanel(*painter, option->rect, face, enabled ? kGold : kDisabledRim,
                enabled && isDefault ? 2 : 1);
      return;
    }
    case PE_FrameFocusRect: {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(QPen(kGold, 2));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 2, 2);
      painter->restore();
      return;
    }
    case PE_IndicatorRadioButton: {
      // A gold ring; the chosen one holds a gold pearl.
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      const QRectF ring = QRectF(option->rect).adjusted(1, 1, -1, -1);
      painter->setPen(QPen(enabled ? kGold : kDisabledRim, 1.5));
      painter->setBrush(enabled ? kNight : kDisabledFace);
      painter->drawEllipse(ring);
      if (state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? kGold : kDisabledRim);
        const qreal inset = ring.width() * 0.27;
        painter->drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
      }
      painter->restore();
      return;
    }
    case PE_FrameGroupBox: {
      QColor rim = kGold;
      rim.setAlpha(150);
      drawPanel(*painter, option->rect, Qt::transparent, rim, 1);
      return;
    }
    case PE_PanelLineEdit: {
      // Parchment to write on, its rim gold while it has the focus.
      const bool focused = state & State_HasFocus;
      drawPanel(*painter, option->rect, option->palette.color(QPalette::Base),
                focused ? kGold : kDusk.lighter(150), focused ? 2 : 1);
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, data);
}

void installGameStyle() {
  auto* style = new GameStyle;
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
}

}  // namespace tv::desktop
