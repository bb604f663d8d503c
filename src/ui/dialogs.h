// Message boxes. A box never waits for its answer: the game keeps it as the open box, the
// screens under it take no input, and what was to follow runs once it has been answered.
#pragma once

#include <functional>
#include <string>

namespace tv {

class App;

// A box as the player sees it: OK, or はい and いいえ with はい the default.
struct Box {
  int id = 0;  // a new number for every box the program shows
  std::string text;
  bool yesNo = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A box with an OK button; `then` runs once it has been closed.
  virtual void message(std::string text, std::function<void()> then = {}) = 0;
  // A box with はい and いいえ; `then` runs with the answer, true for はい.
  virtual void ask(std::string text, std::function<void(bool)> then) = 0;
};

// Where the game's boxes are answered. A front end draws the open box and answers it when the
// player does (App::answerBox); a script answers each box as it opens.
class BoxHost {
 public:
  virtual ~BoxHost() = default;
  // A box is open: App::openBox() says what it asks.
  virtual void opened(App&) {}
};

}  // namespace tv
