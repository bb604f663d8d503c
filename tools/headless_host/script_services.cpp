#include "script_services.h"

#include <algorithm>

namespace tv::headless {

void ScriptDialogs::opened(App& app) {
  const Box box = *app.openBox();
  latest_ = box.text;
  latestAsked_ = box.yesNo;
  ++shown_;
  if (onShown_) onShown_();
  app.answerBox(box.id, !box.yesNo || answer(box.text));
}

bool ScriptDialogs::answer(const std::string& question) {
  if (answers_.empty()) {
    throw ScriptError("expected an answer queued for the Yes/No box, found none; the box said \"" +
                      question + "\"");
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
