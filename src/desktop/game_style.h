// The look of the standard controls (push buttons, frames, option buttons, the text box, the
// lists and the message boxes) in the game's colours and lettering: one style for the whole
// application, drawn over Qt's Fusion style.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace tv::desktop {

class GameStyle : public QProxyStyle {
 public:
  GameStyle();

  QPalette standardPalette() const override;
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 protected:
  // Frames a message box in gold, which has no frame of its own without a window manager.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sets the game's style on the application, once, before the first window.
void installGameStyle();

// The colours the style draws with, and what its texts are written on. Every text among them
// reads at a contrast of at least 4.5:1.
namespace style_colors {
inline const QColor kNight(0x1D1B3A);
inline const QColor kDusk(0x4B3F72);
inline const QColor kParchment(0xF2E6C9);
inline const QColor kGold(0xD9A441);
inline const QColor kInk(0x1D1B3A);
// A disabled control: its text dimmed on a darker face, its gold rim gone grey.
inline const QColor kDisabledFace(0x2E2A4F);
inline const QColor kDisabledText(0xA9A2C4);
inline const QColor kDisabledRim(0x6B6590);
}  // namespace style_colors

}  // namespace tv::desktop
