// The scripted host of the headless game: message boxes answered and random draws made from
// queues, for the scenario runner, the picture baker and the tests.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/random.h"
#include "ui/app.h"

namespace tv::headless {

// A fault of the scenario itself (nothing queued, a queued roll out of range).
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Answers every box as it opens: OK boxes by themselves, questions from the queue.
class ScriptDialogs : public BoxHost {
 public:
  void opened(App& app) override;

  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // Runs as each box is shown, before it is answered.
  void onShown(std::function<void()> check) { onShown_ = std::move(check); }
  void resetCount() { shown_ = 0; }
  int shown() const { return shown_; }
  const std::optional<std::string>& latest() const { return latest_; }
  // The latest box asked Yes or No.
  bool latestAsked() const { return latestAsked_; }

 protected:
  // The answer to a question, taken from the queue.
  virtual bool answer(const std::string& question);

 private:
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
