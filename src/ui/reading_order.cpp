#include "ui/reading_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tv {

std::vector<size_t> readingOrder(const std::vector<Rect>& places) {
  std::vector<size_t> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::pair(places[a].top, places[a].left) < std::pair(places[b].top, places[b].left);
  });
  for (size_t start = 0; start < order.size();) {
    const Rect& first = places[order[start]];
    const int rowEnd = first.top + std::max(1, first.height / 2);
    size_t end = start + 1;
    while (end < order.size() && places[order[end]].top < rowEnd) ++end;
    std::stable_sort(order.begin() + start, order.begin() + end,
                     [&](size_t a, size_t b) { return places[a].left < places[b].left; });
    start = end;
  }
  return order;
}

}  // namespace tv
