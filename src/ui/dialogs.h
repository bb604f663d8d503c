// Modal message boxes, shown by the desktop front end or answered by a script.
#pragma once

#include <string>

namespace tv {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A box with an OK button; returns when it has been closed.
  virtual void message(const std::string& text) = 0;
  // A box with Yes and No buttons; true for Yes.
  virtual bool ask(const std::string& text) = 0;
};

}  // namespace tv
