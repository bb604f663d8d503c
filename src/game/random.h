// The game's random source: roll(n) gives 1..n, reseed() starts a fresh sequence from the clock.
#pragma once

#include <cstdint>
#include <random>

namespace tv {

class Random {
 public:
  virtual ~Random() = default;
  // Int(r * n + 1) for a uniform r in [0, 1): a number 1..n.
  virtual int roll(int n) = 0;
  virtual void reseed() = 0;
};

class ClockRandom : public Random {
 public:
  ClockRandom();
  int roll(int n) override;
  void reseed() override;

 private:
  std::mt19937_64 engine_;
  uint64_t reseeds_ = 0;
};

}  // namespace tv
