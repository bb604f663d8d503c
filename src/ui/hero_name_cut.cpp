#include "ui/hero_name_cut.h"

#include "game/new_hero.h"

namespace tv {

namespace {

// The end of the UTF-8 character that starts at `at`.
size_t nextCharacter(const std::string& text, size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

HeroNameCut::HeroNameCut(SharedText name) : name_(std::move(name)) {
  const std::string& whole = name_.str();
  // Only as many characters are counted as the name may show, and one more.
  size_t kept = 0;
  size_t end = 0;
  int characters = 0;
  for (; end < whole.size() && characters <= kNameLength; ++characters) {
    end = nextCharacter(whole, end);
    if (characters + 1 == kNameLength - 1) kept = end;
  }
  if (characters <= kNameLength) return;
  cut_ = whole.substr(0, kept) + "…";
}

std::optional<std::string> HeroNameCut::shown(const std::string& caption) const {
  const std::string& name = name_.str();
  // A caption shorter than the name cannot hold it: no search, which for a long name would cost
  // as much as the name is long.
  if (cut_.empty() || caption.size() < name.size()) return std::nullopt;
  std::string shown;
  size_t from = 0;
  for (size_t at = caption.find(name); at != std::string::npos; at = caption.find(name, from)) {
    shown.append(caption, from, at - from).append(cut_);
    from = at + name.size();
  }
  if (from == 0) return std::nullopt;
  shown.append(caption, from);
  return shown;
}

}  // namespace tv
