#include "game/random.h"

#include <algorithm>
#include <chrono>

namespace tv {

ClockRandom::ClockRandom() {
  reseed();
}

int ClockRandom::roll(int n) {
  const double r = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  // generate_canonical may return 1.0 itself on rare draws; keep the result inside 1..n.
  return std::min(static_cast<int>(r * n + 1), n);
}

void ClockRandom::reseed() {
  // The counter keeps two reseeds within one clock tick from replaying one sequence.
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<uint64_t>(ticks), ++reseeds_};
  engine_.seed(seed);
}

}  // namespace tv
