#include "ui/reading_order.h"

#include <algorithm>
#include <cstdint>

namespace tv {

namespace {

// A sort key of four fields, most significant first, each a 16-bit number: coordinates in pixels
// offset so that a control a little off the window's left or top still sorts first.
uint64_t keyOf(int first, int left, int top, size_t index) {
  const auto field = [](int value) { return static_cast<uint64_t>((value + 0x4000) & 0xFFFF); };
  return field(first) << 48 | field(left) << 32 | field(top) << 16 | (index & 0xFFFF);
}

}  // namespace

std::vector<size_t> readingOrder(const std::vector<Rect>& places) {
  // Sorted twice by (a key, the left edge, the top, the index), which keeps controls at one place
  // in their order: first with the top as the key, which finds the rows; then with the row.
  std::vector<uint64_t> keys(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    keys[i] = keyOf(places[i].top, places[i].left, places[i].top, i);
  }
  std::sort(keys.begin(), keys.end());
  int row = 0;
  int rowEnd = 0;
  for (uint64_t& key : keys) {
    const size_t index = key & 0xFFFF;
    const Rect& place = places[index];
    if (row == 0 || place.top >= rowEnd) {
      ++row;
      rowEnd = place.top + std::max(1, place.height / 2);
    }
    key = keyOf(row, place.left, place.top, index);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<size_t> order;
  order.reserve(keys.size());
  for (const uint64_t key : keys) order.push_back(key & 0xFFFF);
  return order;
}

}  // namespace tv
