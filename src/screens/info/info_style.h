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
inline Control panel(const ControlName& name, Rect rect) {
  return rectangle(name, rect, theme::kDusk);
}

// A thin gold rule between two parts of a panel.
inline Control rule(const ControlName& name, Rect rect) {
  return rectangle(name, rect, theme::kGold);
}

// A fixed caption that names what stands beside it.
inline Control captionLabel(const ControlName& name, Rect rect, std::string text) {
  return label(name, rect, std::move(text)).colors(theme::kParchment, kNoColor);
}

// A heading over a group.
inline Control heading(const ControlName& name, Rect rect, std::string text) {
  return label(name, rect, std::move(text))
      .withFont(theme::kMincho, 11, true)
      .colors(theme::kGold, kNoColor);
}

// A label the screen fills with a value.
inline Control valueLabel(const ControlName& name, Rect rect) {
  return label(name, rect).colors(kWhite, kNoColor).bold();
}

// The names of a ratio row: its caption <prefix>見出し, its value, its slash <prefix>区切り and
// the value's limit.
struct RatioNames {
  ControlName caption;
  ControlName current;
  ControlName slash;
  ControlName limit;
};

consteval RatioNames ratioNames(ControlName prefix, ControlName current, ControlName limit) {
  return {prefix + "見出し", current, prefix + "区切り", limit};
}

// "ＨＰ  25 ／ 40": a caption, a value, a slash and the value's limit, in one row.
inline std::array<Control, 4> ratioRow(const RatioNames& names, std::string text, int left, int top,
                                       int captionWidth, int valueWidth) {
  // The full-width slash is inked nearly edge to edge: its place is wider, so that it never
  // touches the figures beside it.
  constexpr int kSlashWidth = 18;
  const int slashAt = left + captionWidth + valueWidth;
  return {
      captionLabel(names.caption, px(left, top, captionWidth, 16), std::move(text)),
      valueLabel(names.current, px(left + captionWidth, top, valueWidth, 16)).aligned(Align::Right),
      captionLabel(names.slash, px(slashAt, top, kSlashWidth, 16), "／").aligned(Align::Center),
      valueLabel(names.limit, px(slashAt + kSlashWidth, top, valueWidth, 16)),
  };
}

}  // namespace tv::info
