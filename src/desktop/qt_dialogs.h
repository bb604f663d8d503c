// Message boxes of the desktop: modal QMessageBox boxes over the window in front.
#pragma once

#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs.h"

namespace tv::desktop {

// A box as the game shows it: OK, or はい and いいえ with Enter on はい and Escape on いいえ.
std::unique_ptr<QMessageBox> makeBox(const std::string& text, bool yesNo, QWidget* parent);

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
