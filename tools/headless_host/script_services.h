// The scripted host of the headless game: message boxes answered and random draws made from
// queues, for the scenario runner, the picture baker and the tests.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/random.h"
#include "ui/dialogs.h"

namespace tv::headless {

// A fault of the scenario itself (nothing queued, a queued roll out of range).
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptDialogs : public Dialogs {
 public:
  void message(const std::string& text) override;
  bool ask(const std::string& text) override;

  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // Runs as each box is shown, before it is answered.
  void onShown(std::function<void()> check) { onShown_ = std::move(check); }
  void resetCount() { shown_ = 0; }
  int shown() const { return shown_; }
  const std::optional<std::string>& latest() const { return latest_; }
  // The latest box asked Yes or No.
  bool latestAsked() const { return latestAsked_; }

 private:
  void show(const std::string& text, bool asked);

  std::deque<bool> answers_;
  std::function<void()> onShown_;
  std::optional<std::string> latest_;
  bool latestAsked_ = false;
  int shown_ = 0;
};

class ScriptRandom : public Random {
 public:
  int roll(int n) override;
  void reseed() override {}

  void queue(int value) { queued_.push_back(value); }
  void setDefault(int value) { default_ = value; }

 private:
  std::deque<int> queued_;
  std::optional<int> default_;
};

}  // namespace tv::headless
