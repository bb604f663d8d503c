// Dice for tests: the scripted draws of the scenario files (queued outcomes, or a default), and
// a note of the size of every draw (0 for a reseed). A draw with nothing to give, or a queued
// outcome the die cannot show, is a fault of the test.
#pragma once

#include <initializer_list>
#include <vector>

#include "script_services.h"

namespace tv::testing {

class RecordingDice : public headless::ScriptRandom {
 public:
  RecordingDice(std::initializer_list<int> outcomes = {}) {
    for (int outcome : outcomes) queue(outcome);
  }
  int roll(int n) override {
    draws.push_back(n);
    return ScriptRandom::roll(n);
  }
  void reseed() override { draws.push_back(0); }

  std::vector<int> draws;
};

}  // namespace tv::testing
