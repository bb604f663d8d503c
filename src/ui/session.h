// The player's side of the game, as both front ends play it: where the keyboard focus is in each
// open window, the icon held from the keyboard in battle, what every key does, and what a screen
// reader is told after each event. A front end hands its input here, maps nothing but its
// platform's keys and pointer to these calls, and draws what update() reports; the game's events
// go on to the application.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/keys.h"

namespace tv {

// What one open screen's window is to do since the last update.
struct WindowUpdate {
  ScreenId screen = 0;
  bool opened = false;  // a new screen: its window is to be made
  // The lines a screen reader is told, in order: a new window's lines as it opens, then the lines
  // that showed, changed or were said again, and the new name of the control that has the focus.
  std::vector<std::string> news;
  bool focusMoved = false;      // the focus goes to `focus`
  std::optional<size_t> focus;  // the control (index in the table), or none for the window itself
  bool focusByTab = false;      // moved by Tab or Shift+Tab: a text field selects what it holds
  bool heldChanged = false;     // an icon was picked up or put back: held() says which
};

struct Update {
  std::vector<ScreenId> closed;       // their windows go
  std::vector<WindowUpdate> windows;  // every open screen, back to front
  bool ended = false;
};

class Session {
 public:
  explicit Session(App& app) : app_(app) {}

  App& app() { return app_; }

  // Input, each naming the screen of the window it came from: a screen that has closed since
  // takes none of it.
  void click(ScreenId screen, std::string_view control);
  void drop(ScreenId screen, std::string_view target, std::string_view source);
  void setText(ScreenId screen, std::string_view control, std::string text);
  void closeBox(ScreenId screen);
  // A key pressed in the window. False where the game leaves the key to the control that has the
  // focus (a text box types it, a list steps with it).
  bool keyDown(ScreenId screen, const KeyPress& press);
  // A key let go: a Shift kept back while a control had the focus reaches the screen after all.
  // Whether it did.
  bool keyUp(ScreenId screen, int code);
  // What Space or Enter does on the control (a screen reader's press too): a click, or in battle
  // an icon picked up, put back or dropped on the area.
  void activate(ScreenId screen, std::string_view control);
  // The platform moved the focus itself (a pointer press, a screen reader): to the control, or to
  // the window where the name is empty.
  void focusMovedTo(ScreenId screen, std::string_view control);

  // Brings the session up to date with the open screens after input (or in the middle of an
  // event, before a box shows) and reports what each window is to do.
  Update update();

  // The control that has the focus in the screen's window, or none.
  std::optional<size_t> focus(ScreenId screen) const;
  // The icon held from the keyboard in the screen's window; empty for none.
  const std::string& held(ScreenId screen) const;
  // The controls of a screen that can take the focus, in reading order, shown or not.
  static std::vector<size_t> focusOrder(const Screen& screen);

 private:
  // What was last told of an announced line.
  struct Told {
    bool shown = false;
    SharedText caption;
    int said = 0;
  };
  struct Window {
    ScreenId screen = 0;
    std::optional<size_t> focus;
    std::string focusName;  // what the focused control was last named
    std::string held;
    bool shiftKept = false;
    bool focusMoved = false;
    bool focusByTab = false;
    bool heldChanged = false;
    std::vector<Told> told;  // by control, in the order of the table
  };

  Window* windowOf(ScreenId id);
  const Window* windowOf(ScreenId id) const;
  void open(const Screen& screen, Window& window, WindowUpdate& update);
  void follow(const Screen& screen, Window& window, WindowUpdate& update);
  std::vector<std::string> newsIn(const Screen& screen, Window& window) const;
  void moveFocus(const Screen& screen, Window& window, std::optional<size_t> to);
  // Tab and Shift+Tab.
  void moveAlong(const Screen& screen, Window& window, bool backwards);
  // The cursor keys on an option: the one before or after it in its group is chosen.
  bool stepOption(const Screen& screen, Window& window, size_t at, int key);
  void hold(Window& window, std::string icon);
  bool dropHeld(const Screen& screen, Window& window, int area);
  // The focusable controls that can take the focus now, in reading order.
  std::vector<size_t> stops(const Screen& screen) const;
  bool reachable(const Screen& screen, size_t at) const;
  // Where the focus goes on opening and when its control is lost: the first control the screen
  // names for it that can take it, else the first in reading order, else none.
  std::optional<size_t> focusTarget(const Screen& screen) const;

  App& app_;
  std::vector<Window> windows_;  // the open screens' (a few at most)
};

}  // namespace tv
