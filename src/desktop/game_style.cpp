#include "desktop/game_style.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <initializer_list>
#include <memory>

namespace tv::desktop {

using namespace style_colors;

namespace {

constexpr qreal kRadius = 4;

// What a picture of the pixmap cache depends on, packed into its key as characters: made for
// every control painted, so it is made without formatting numbers.
QString pictureKey(std::initializer_list<quint32> parts) {
  QString key;
  key.reserve(2 * static_cast<qsizetype>(parts.size()));
  for (const quint32 part : parts) {
    key.append(QChar(char16_t(part >> 16))).append(QChar(char16_t(part & 0xFFFF)));
  }
  return key;
}

// The kinds of pictures the style keeps, first in their keys.
enum PictureKind : quint32 {
  kPanelPicture = 0x7476'0001,
  kRingPicture = 0x7476'0002,
  kListPicture = 0x7476'0003,
};

// Draws what `draw` paints into a rectangle of `size` at `at`, through a picture kept in the
// pixmap cache under `key`: the same panels and rings come back on every window, and drawing
// their antialiased curves costs far more than copying them.
template <class Draw>
void drawCached(QPainter& painter, const QRect& at, QString key, Draw draw) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
  key += pictureKey({quint32(at.width()), quint32(at.height()), quint32(qRound(ratio * 1000))});
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(at.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.setRenderHint(QPainter::Antialiasing);
    draw(onPicture, QRectF(QPointF(), QSizeF(at.size())));
    onPicture.end();
    QPixmapCache::insert(key, picture);
  }
  painter.drawPixmap(at.topLeft(), picture);
}

// A rounded panel with a rim, its rim drawn inside `r`.
void drawPanel(QPainter& painter, const QRect& r, const QColor& face, const QColor& rim,
               qreal rimWidth) {
  const QString key =
      pictureKey({kPanelPicture, face.rgba(), rim.rgba(), quint32(qRound(rimWidth * 16))});
  drawCached(painter, r, key, [&](QPainter& p, const QRectF& area) {
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(face);
    const qreal inset = rimWidth / 2;
    p.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
  });
}

bool isEnabled(const QStyleOption& option) {
  return option.state & QStyle::State_Enabled;
}

}  // namespace

// What the captions' pictures may take, in kilobytes.
constexpr qsizetype kTextPicturesKilobytes = 4096;
// What the options' pictures may take, in kilobytes.
constexpr qsizetype kOptionPicturesKilobytes = 2048;
// How many frame parts are kept measured: every frame of the game several times over.
constexpr qsizetype kFrameParts = 512;

GameStyle::GameStyle()
    : QProxyStyle(QStyleFactory::create("Fusion")),
      texts_(kTextPicturesKilobytes),
      options_(kOptionPicturesKilobytes),
      frameParts_(kFrameParts) {}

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
      const bool on = state & State_On;
      const QString key = pictureKey({kRingPicture, quint32(enabled), quint32(on)});
      drawCached(*painter, option->rect, key, [&](QPainter& p, const QRectF& area) {
        const QRectF ring = area.adjusted(1, 1, -1, -1);
        p.setPen(QPen(enabled ? kGold : kDisabledRim, 1.5));
        p.setBrush(enabled ? kNight : kDisabledFace);
        p.drawEllipse(ring);
        if (on) {
          p.setPen(Qt::NoPen);
          p.setBrush(enabled ? kGold : kDisabledRim);
          const qreal inset = ring.width() * 0.27;
          p.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
        }
      });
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

void GameStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
  const QBrush brush =
      textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  // A painter that turns, scales or blends draws the text itself.
  const bool plain = painter->worldTransform().type() <= QTransform::TxTranslate &&
                     painter->opacity() == 1 && brush.style() == Qt::SolidPattern &&
                     painter->compositionMode() == QPainter::CompositionMode_SourceOver;
  if (text.isEmpty() || !plain) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
  const CaptionKey key{text,        painter->font(), brush.color().rgba(),       flags,
                       rect.size(), ratio,           int(painter->renderHints())};
  const TextPicture* found = texts_.object(key);
  if (!found) {
    // The picture holds the text as laid out in the rectangle, with room around it for the
    // strokes that reach past the letters' boxes.
    const QRect area(QPoint(), rect.size());
    const QFontMetrics metrics = painter->fontMetrics();
    const int margin = std::max(2, metrics.height() / 4);
    const QRect inked =
        metrics.boundingRect(area, flags, text).adjusted(-margin, -margin, margin, margin);
    auto made = std::make_unique<TextPicture>();
    made->picture = QPixmap(inked.size() * ratio);
    made->picture.setDevicePixelRatio(ratio);
    made->picture.fill(Qt::transparent);
    made->at = inked.topLeft();
    QPainter onPicture(&made->picture);
    onPicture.setRenderHints(painter->renderHints());
    onPicture.setFont(painter->font());
    onPicture.setPen(QPen(brush, painter->pen().widthF()));
    onPicture.translate(-inked.topLeft());
    QProxyStyle::drawItemText(&onPicture, area, flags, palette, enabled, text, textRole);
    onPicture.end();
    const qsizetype kilobytes = 1 + made->picture.width() * made->picture.height() * 4 / 1024;
    found = made.get();
    if (!texts_.insert(key, made.release(), kilobytes)) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
      return;
    }
  }
  painter->drawPixmap(rect.topLeft() + found->at, found->picture);
}

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  constexpr State kChanging = State_HasFocus | State_MouseOver | State_Sunken;
  const bool kept =
      element == CE_RadioButton && button && !(button->state & kChanging) &&
      button->icon.isNull() && painter->worldTransform().type() <= QTransform::TxTranslate &&
      painter->opacity() == 1 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
  if (!kept) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
  const CaptionKey key{button->text,
                       painter->font(),
                       button->palette.color(QPalette::WindowText).rgba(),
                       int(button->state) ^ (int(button->direction) << 30),
                       button->rect.size(),
                       ratio,
                       int(painter->renderHints())};
  const QPixmap* found = options_.object(key);
  if (!found) {
    auto picture = std::make_unique<QPixmap>(button->rect.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(Qt::transparent);
    QPainter onPicture(picture.get());
    onPicture.setRenderHints(painter->renderHints());
    onPicture.setFont(painter->font());
    onPicture.setPen(painter->pen());
    QStyleOptionButton atOrigin(*button);
    atOrigin.rect = QRect(QPoint(), button->rect.size());
    QProxyStyle::drawControl(element, &atOrigin, &onPicture, widget);
    onPicture.end();
    const qsizetype kilobytes = 1 + picture->width() * picture->height() * 4 / 1024;
    found = picture.get();
    if (!options_.insert(key, picture.release(), kilobytes)) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
  }
  painter->drawPixmap(button->rect.topLeft(), *found);
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (control != CC_ComboBox || !list || !list->editable || !list->currentIcon.isNull()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QPalette& colors = list->palette;
  const auto rgba = [&](QPalette::ColorRole role) { return colors.color(role).rgba(); };
  const QString key = pictureKey(
      {kListPicture, quint32(list->state), quint32(list->subControls),
       quint32(list->activeSubControls), quint32(list->frame), quint32(list->direction),
       rgba(QPalette::Window), rgba(QPalette::WindowText), rgba(QPalette::Base),
       rgba(QPalette::Text), rgba(QPalette::Button), rgba(QPalette::ButtonText),
       rgba(QPalette::Light), rgba(QPalette::Midlight), rgba(QPalette::Mid), rgba(QPalette::Dark),
       rgba(QPalette::Shadow), rgba(QPalette::Highlight), rgba(QPalette::HighlightedText)});
  drawCached(*painter, list->rect, key, [&](QPainter& p, const QRectF& area) {
    QStyleOptionComboBox atOrigin(*list);
    atOrigin.rect = area.toRect();
    QProxyStyle::drawComplexControl(control, &atOrigin, &p, widget);
  });
}

QRect GameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !frame || !widget) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  // Placing a frame's title measures it: the same frames come back on every window.
  const FramePartKey key{frame->text,          widget->font(),
                         frame->rect.size(),   int(part),
                         int(frame->features), int(frame->textAlignment),
                         int(frame->direction)};
  if (const QRect* found = frameParts_.object(key)) {
    return found->translated(frame->rect.topLeft());
  }
  const QRect measured = QProxyStyle::subControlRect(control, option, part, widget);
  frameParts_.insert(key, new QRect(measured.translated(-frame->rect.topLeft())));
  return measured;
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
