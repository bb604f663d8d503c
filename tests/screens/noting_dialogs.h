// Message boxes answered from a script, which note every question and what the save held when it
// was asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script_services.h"
#include "state/save_store.h"

namespace tv::testing {

class NotingDialogs : public headless::ScriptDialogs {
 public:
  explicit NotingDialogs(const SaveStore& saves) : saves_(saves) {}
  std::vector<std::string> questions;
  std::vector<std::optional<GameState>> savedAtQuestion;  // nothing where there was no save

 protected:
  bool answer(const std::string& text) override {
    questions.push_back(text);
    savedAtQuestion.push_back(saves_.load());
    return ScriptDialogs::answer(text);
  }

 private:
  const SaveStore& saves_;
};

}  // namespace tv::testing
