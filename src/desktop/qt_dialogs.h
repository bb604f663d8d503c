// Message boxes of the desktop: modal QMessageBox boxes over the window in front.
#pragma once

#include <functional>

#include "ui/dialogs.h"

namespace tv::desktop {

class QtDialogs : public Dialogs {
 public:
  // Runs before every box, so the windows behind it show what the running handler has done
  // so far (a hero standing on the staircase he is asked about).
  void beforeEachBox(std::function<void()> bringUpToDate) {
    bringUpToDate_ = std::move(bringUpToDate);
  }

  void message(const std::string& text) override;
  bool ask(const std::string& text) override;

 private:
  int show(const std::string& text, bool yesNo);

  std::function<void()> bringUpToDate_;
};

}  // namespace tv::desktop
