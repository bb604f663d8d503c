// Dice for the rules' tests: queued outcomes, and a note of the size of every draw (0 for a
// reseed). A draw with nothing queued is a fault of the test.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/random.h"

namespace tv::testing {

class RecordingDice : public Random {
 public:
  RecordingDice(std::initializer_list<int> outcomes) : outcomes_(outcomes) {}
  int roll(int n) override {
    draws.push_back(n);
    if (outcomes_.empty()) {
      throw std::logic_error("no outcome queued for a draw of 1.." + std::to_string(n));
    }
    const int value = outcomes_.front();
    outcomes_.pop_front();
    return value;
  }
  void reseed() override { draws.push_back(0); }

  std::vector<int> draws;

 private:
  std::deque<int> outcomes_;
};

}  // namespace tv::testing
