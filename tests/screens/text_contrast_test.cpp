// Every text of every screen reads against what it is written on: a contrast of at least 4.5:1,
// or 3:1 for large text (bold from 14 points, else from 18). What a text is written on is its
// own back colour, else the last filled rectangle of its frame that holds it whole, else the
// frame's or the screen's back; a text over a picture is the picture's business.
#include <gtest/gtest.h>

#include <cmath>

#include "headless_game.h"

namespace tv {
namespace {

double luminance(Color c) {
  auto channel = [](uint32_t value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c.rgb >> 16) & 0xFF) + 0.7152 * channel((c.rgb >> 8) & 0xFF) +
         0.0722 * channel(c.rgb & 0xFF);
}

double contrast(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool holds(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// What the text of controls[index] is written on, or none where a picture lies under it.
Color behind(const Screen& screen, size_t index) {
  const Control& text = screen.controls()[index];
  if (!text.back.none) return text.back;
  for (size_t i = index; i-- > 0;) {
    const Control& under = screen.controls()[i];
    if (under.parent != text.parent || !overlaps(under.rect, text.rect)) continue;
    if (under.kind == ControlKind::Picture && !under.picture.empty()) return kNoColor;
    const bool filled = under.kind == ControlKind::Rectangle ||
                        (under.kind == ControlKind::Label && !under.back.none);
    if (filled && holds(under.rect, text.rect)) return under.back;
  }
  if (!text.parent.empty()) {
    if (const Control* frame = screen.find(text.parent); frame && !frame->back.none) {
      return frame->back;
    }
  }
  return screen.background();
}

TEST(TextContrast, EveryTextOfEveryScreenReads) {
  testing::HeadlessGame game;
  GameState record;
  record.heroName = "アレン";
  game.save(record);
  for (const auto& [name, factory] : gameScreens().screens) {
    SCOPED_TRACE(name);
    std::unique_ptr<Screen> screen = factory(game.app());
    for (size_t i = 0; i < screen->controls().size(); ++i) {
      const Control& c = screen->controls()[i];
      if (c.kind != ControlKind::Label && c.kind != ControlKind::Option &&
          c.kind != ControlKind::Frame) {
        continue;  // buttons, fields and lists take the style's colours
      }
      const Color back = behind(*screen, i);
      if (back.none) continue;
      // A text without a colour of its own is black.
      const Color fore = c.fore.none ? kBlack : c.fore;
      const bool large = c.font.points >= (c.font.bold ? 14 : 18);
      EXPECT_GE(contrast(fore, back), large ? 3.0 : 4.5)
          << c.name << std::hex << ": " << fore.rgb << " on " << back.rgb;
    }
  }
}

}  // namespace
}  // namespace tv
