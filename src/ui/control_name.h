// The name of a control as a screen's code writes it: made only explicitly, from the constants
// a screen declares once, so that a bare or misspelt name does not compile where a control is
// named. (The constructor is constexpr rather than consteval: clang 14, which the sanitizer
// build and emscripten use, crashes on an immediate call inside an expression with temporaries.)
// Names that arrive at run time (a front end's click, a script's line) stay plain strings.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tv {

class ControlName {
 public:
  // The longest name in bytes; a longer one does not compile.
  static constexpr size_t kCapacity = 47;

  explicit constexpr ControlName(std::string_view name) : size_(name.size()) {
    if (name.empty() || name.size() > kCapacity) throw "a control name of 1 to 47 bytes";
    for (size_t i = 0; i < name.size(); ++i) text_[i] = name[i];
  }

  // The name with `suffix` after it: "技A" + "1" is "技A1".
  constexpr ControlName operator+(std::string_view suffix) const {
    std::array<char, kCapacity * 2> joined{};
    for (size_t i = 0; i < size_; ++i) joined[i] = text_[i];
    for (size_t i = 0; i < suffix.size() && size_ + i < joined.size(); ++i) {
      joined[size_ + i] = suffix[i];
    }
    return ControlName(std::string_view(joined.data(), size_ + suffix.size()));
  }

  constexpr std::string_view view() const { return {text_.data(), size_}; }
  friend constexpr bool operator==(const ControlName& name, std::string_view text) {
    return name.view() == text;
  }
  friend constexpr bool operator==(const ControlName&, const ControlName&) = default;

 private:
  std::array<char, kCapacity> text_{};
  size_t size_;
};

// A table of N names (or of rows of names) made at compile time: element i is Make{}(i), for a
// lambda that captures nothing. The lambda is made afresh rather than passed on, which clang 14
// (and so emscripten) needs to call it at compile time.
template <size_t N, class Make, size_t... I>
consteval auto controlNamesOf(std::index_sequence<I...>) {
  return std::array<decltype(Make{}(0)), N>{Make{}(I)...};
}

template <size_t N, class Make>
consteval auto controlNames(Make) {
  return controlNamesOf<N, Make>(std::make_index_sequence<N>());
}

// The name with a number after it: "精神体" and 12 make "精神体12".
consteval ControlName numbered(ControlName stem, size_t number) {
  const char digits[] = {
      number < 10 ? static_cast<char>('0' + number) : static_cast<char>('0' + number / 10),
      number < 10 ? '\0' : static_cast<char>('0' + number % 10), '\0'};
  if (number == 0 || number > 99) throw "a number from 1 to 99";
  return stem + digits;
}

template <size_t N, size_t... I>
consteval std::array<ControlName, N> numberedNamesOf(ControlName stem, std::index_sequence<I...>) {
  return {numbered(stem, I + 1)...};
}

// The names stem1 .. stemN of a row of controls that differ by their number.
template <size_t N>
consteval std::array<ControlName, N> numberedNames(ControlName stem) {
  return numberedNamesOf<N>(stem, std::make_index_sequence<N>());
}

}  // namespace tv
