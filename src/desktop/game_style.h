// The look of the standard controls (push buttons, frames, option buttons, the text box, the
// lists and the message boxes) in the game's colours and lettering: one style for the whole
// application, drawn over Qt's Fusion style.
#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QProxyStyle>

#include "screens/theme.h"

namespace tv::desktop {

class GameStyle : public QProxyStyle {
 public:
  GameStyle();

  QPalette standardPalette() const override;
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // Every caption is laid out once: drawn into a picture that later windows copy.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
  // An option that is not focused, pressed or under the mouse is drawn once for each caption,
  // state, size, font and colour, and copied on later windows.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  // An editable list draws no text of its own: it is drawn once for each state, size and set of
  // colours, as the panels are.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  // A frame's parts are measured once for each title, font and size.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  // The buttons of a box carry their words alone, without the platform's icons.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr, QStyleHintReturn* data = nullptr) const override;

 protected:
  // Frames a message box in gold, which has no frame of its own without a window manager.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A caption drawn once, and where its picture stands from the top left of the rectangle it
  // was drawn in.
  struct TextPicture {
    QPixmap picture;
    QPoint at;
  };
  struct CaptionKey {
    QString text;
    QFont font;
    QRgb color;
    int flags;
    QSize size;
    qreal ratio;
    int hints;
    bool operator==(const CaptionKey&) const = default;
    friend size_t qHash(const CaptionKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.text, k.font, k.color, k.flags, k.size.width(), k.size.height(),
                        k.ratio, k.hints);
    }
  };
  mutable QCache<CaptionKey, TextPicture> texts_;
  // Options as drawn whole, their flags the option's state and direction.
  mutable QCache<CaptionKey, QPixmap> options_;
  struct FramePartKey {
    QString title;
    QFont font;
    QSize size;
    int part;
    int features;
    int alignment;
    int direction;
    bool operator==(const FramePartKey&) const = default;
    friend size_t qHash(const FramePartKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.title, k.font, k.size.width(), k.size.height(), k.part, k.features,
                        k.alignment, k.direction);
    }
  };
  mutable QCache<FramePartKey, QRect> frameParts_;
};

// Sets the game's style on the application, once, before the first window.
void installGameStyle();

// The colours the style draws with: the screens' own, and a disabled control's. Every text
// reads at a contrast of at least 4.5:1 on what it is written on.
namespace style_colors {
inline const QColor kNight(theme::kNight.rgb);
inline const QColor kDusk(theme::kDusk.rgb);
inline const QColor kParchment(theme::kParchment.rgb);
inline const QColor kGold(theme::kGold.rgb);
inline const QColor kInk(theme::kNight.rgb);
// A disabled control: its text dimmed on a darker face, its gold rim gone grey.
inline const QColor kDisabledFace(0x2E2A4F);
inline const QColor kDisabledText(0xA9A2C4);
inline const QColor kDisabledRim(0x6B6590);
}  // namespace style_colors

}  // namespace tv::desktop
