// The desktop's message boxes: the game's box drawn as a QMessageBox, and the few boxes shown
// before the game starts.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

namespace tv::desktop {

// A box as the game shows it: OK, or はい and いいえ with はい the default. It answers nothing
// itself: the desktop hands its keys and its buttons to the session.
std::unique_ptr<QMessageBox> makeBox(const std::string& text, bool yesNo, QWidget* parent);

// Boxes shown before the game's windows open (a second copy of the game, another host's lock),
// while no event loop runs yet: each waits for its answer.
class StartBoxes {
 public:
  virtual ~StartBoxes() = default;
  virtual void message(const std::string& text);
  // True for はい.
  virtual bool ask(const std::string& text);
};

}  // namespace tv::desktop
