// Message boxes of the desktop: modal QMessageBox boxes over the window in front.
#pragma once

#include "ui/dialogs.h"

namespace tv::desktop {

class QtDialogs : public Dialogs {
 public:
  void message(const std::string& text) override;
  bool ask(const std::string& text) override;
};

}  // namespace tv::desktop
