// The look shared by the status, item, spirit-body and skill-list screens: night-blue windows
// with violet panels, parchment captions, white values and gold headings.
#pragma once

#include <array>
#include <string>

#include "screens/theme.h"
#include "ui/control.h"

namespace tv::info {

// A place kept for something the hero has not earned yet.
inline constexpr Color kEmptySlot = Color::rgb24(0x2C2852);

// A rectangle in pixels, as these layouts are drawn, converted to twips.
constexpr Rect px(int left, int top, int width, int height) {
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel,
          height * kTwipsPerPixel};
}

// A violet panel behind a group of controls.
inline Control panel(std::string name, Rect rect) {
  return rectangle(std::move(name), rect, theme::kDusk);
}

// A thin gold rule between two parts of a panel.
inline Control rule(std::string name, Rect rect) {
  return rectangle(std::move(name), rect, theme::kGold);
}

// A fixed caption that names what stands beside it.
inline Control captionLabel(std::string name, Rect rect, std::string text) {
  return label(std::move(name), rect, std::move(text)).colors(theme::kParchment, kNoColor);
}

// A heading over a group.
inline Control heading(std::string name, Rect rect, std::string text) {
  return label(std::move(name), rect, std::move(text))
      .withFont(theme::kMincho, 11, true)
      .colors(theme::kGold, kNoColor);
}

// A label the screen fills with a value.
inline Control valueLabel(std::string name, Rect rect) {
  return label(std::move(name), rect).colors(kWhite, kNoColor).bold();
}

// "ＨＰ  25 ／ 40": a caption, a value, a slash and the value's limit, in one row. The caption
// is named <prefix>見出し and the slash <prefix>区切り.
inline std::array<Control, 4> ratioRow(const std::string& prefix, std::string text,
                                       std::string current, std::string limit, int left, int top,
                                       int captionWidth, int valueWidth) {
  // The full-width slash is inked nearly edge to edge: its place is wider, so that it never
  // touches the figures beside it.
  constexpr int kSlashWidth = 18;
  const int slashAt = left + captionWidth + valueWidth;
  return {
      captionLabel(prefix + "見出し", px(left, top, captionWidth, 16), std::move(text)),
      valueLabel(std::move(current), px(left + captionWidth, top, valueWidth, 16))
          .aligned(Align::Right),
      captionLabel(prefix + "区切り", px(slashAt, top, kSlashWidth, 16), "／")
          .aligned(Align::Center),
      valueLabel(std::move(limit), px(slashAt + kSlashWidth, top, valueWidth, 16)),
  };
}

}  // namespace tv::info
