#include "script_services.h"

#include <algorithm>

namespace tv::headless {

void ScriptDialogs::show(const std::string& text, bool asked) {
  latest_ = text;
  latestAsked_ = asked;
  ++shown_;
  if (onShown_) onShown_();
}

void ScriptDialogs::message(const std::string& text) {
  show(text, false);
}

bool ScriptDialogs::ask(const std::string& text) {
  show(text, true);
  if (answers_.empty()) {
    throw ScriptError("expected an answer queued for the Yes/No box, found none; the box said \"" +
                      text + "\"");
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

int ScriptRandom::roll(int n) {
  if (!queued_.empty()) {
    const int value = queued_.front();
    queued_.pop_front();
    if (value < 1 || value > n) {
      throw ScriptError("expected a queued roll in 1.." + std::to_string(n) + ", found " +
                        std::to_string(value));
    }
    return value;
  }
  if (default_) return std::clamp(*default_, 1, n);
  throw ScriptError("expected a roll queued for a draw of 1.." + std::to_string(n) +
                    ", found none (queue one with roll or set roll-default)");
}

}  // namespace tv::headless
