#include "desktop/hero_name.h"

#include <algorithm>

namespace tv::desktop {

namespace {

// A UTF-8 character takes at most four bytes.
constexpr size_t kLongestCharacter = 4;

}  // namespace

HeroName::HeroName(SharedText name) : name_(std::move(name)) {
  const std::string& whole = name_.str();
  // Bytes enough for one character more than the name may show, converted on their own: a
  // character cut in two at their end lies past the characters counted.
  constexpr size_t kBytesCounted = kLongestCharacter * (kNameLength + 1);
  const QString head = QString::fromUtf8(
      whole.data(), static_cast<qsizetype>(std::min(whole.size(), kBytesCounted)));
  if (whole.size() <= kBytesCounted && head.size() <= kNameLength) return;
  cut_ = (head.left(kNameLength - 1) + "…").toStdString();
}

HeroName::Drawn HeroName::drawn(const std::string& caption) const {
  const std::string& name = name_.str();
  // A caption shorter than the name cannot hold it: no search, which for a long name would cost
  // as much as the name is long.
  if (cut_.empty() || caption.size() < name.size()) return {QString::fromStdString(caption)};
  std::string shown;
  size_t from = 0;
  for (size_t at = caption.find(name); at != std::string::npos; at = caption.find(name, from)) {
    shown.append(caption, from, at - from).append(cut_);
    from = at + name.size();
  }
  if (from == 0) return {QString::fromStdString(caption)};
  shown.append(caption, from);
  return {QString::fromStdString(shown), true};
}

}  // namespace tv::desktop
