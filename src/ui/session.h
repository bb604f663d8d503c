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
  // Moved by Tab or Shift+Tab, or on opening: a text field selects what it holds.
  bool focusByTab = false;
  bool heldChanged = false;  // an icon was picked up or put back: held() says which
};

// The box open over the windows.
struct BoxUpdate {
  Box box;
  bool opened = false;      // new since the last update: it is to be drawn, and read out
  bool focusMoved = false;  // the focus goes to the button focusOnYes names
  bool focusOnYes = true;   // はい (or OK) has the focus, else いいえ
};

struct Update {
  std::vector<ScreenId> closed;       // their windows go
  std::vector<WindowUpdate> windows;  // every open screen, back to front
  std::optional<BoxUpdate> box;       // none while no box is open
  bool ended = false;
};

// Where a key comes from when it was pressed on the open box: no screen's window.
inline constexpr ScreenId kBoxWindow = 0;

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
  // focus (a text box types it, a list steps with it). While a box is open, the keys of its own
  // window (kBoxWindow) answer it and those of the screens' windows do nothing: Enter and Space
  // answer the button that has the focus, Escape いいえ (or OK), Tab and the cursor keys move
  // between the buttons. The key whose press brought the box up answers nothing until it has been
  // let go, whatever the platform says of its repeats.
  bool keyDown(ScreenId screen, const KeyPress& press);
  // A key let go: a Shift kept back while a control had the focus reaches the screen after all.
  // Whether it did, or went to a box.
  bool keyUp(ScreenId screen, int code);
  // The player answered the box numbered `box` with the pointer or a screen reader's press.
  void answerBox(int box, bool yes);
  // The platform moved the focus to one of the open box's buttons.
  void boxFocusMovedTo(bool yes);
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
    int remarks = 0;
    bool reachable = false;  // of a control that takes the focus as it shows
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
    // What the player did with a held icon since the last update ("剣を持ちました", "1番目に剣").
    std::vector<std::string> heldNews;
    std::vector<Told> told;  // by control, in the order of the table
  };

  // A key on a screen's window, or on the box.
  bool keyOnScreen(ScreenId id, const KeyPress& press);
  bool boxKey(const Box& box, const KeyPress& press);
  // Takes note of a box that has opened since it last looked, while `keyDown` was pressed.
  void noteBox(std::optional<int> keyDown = std::nullopt);
  Window* windowOf(ScreenId id);
  const Window* windowOf(ScreenId id) const;
  void open(const Screen& screen, Window& window, WindowUpdate& update);
  void follow(const Screen& screen, Window& window, WindowUpdate& update);
  std::vector<std::string> newsIn(const Screen& screen, Window& window) const;
  // The first control that takes the focus as it shows and has just shown, if any.
  std::optional<size_t> justShown(const Screen& screen, Window& window) const;
  void moveFocus(const Screen& screen, Window& window, std::optional<size_t> to);
  // Tab and Shift+Tab.
  void moveAlong(const Screen& screen, Window& window, bool backwards);
  // The cursor keys on an option: the one before or after it in its group is chosen.
  bool stepOption(const Screen& screen, Window& window, size_t at, int key);
  void hold(Window& window, std::string icon);
  // The held icon goes back to its place, or onto the area-th drop area in reading order.
  void putBack(const Screen& screen, Window& window);
  bool dropHeld(const Screen& screen, Window& window, int area);
  // The shown drop areas, in reading order.
  static std::vector<size_t> dropAreas(const Screen& screen);
  // The focusable controls that can take the focus now, in reading order.
  std::vector<size_t> stops(const Screen& screen) const;
  bool reachable(const Screen& screen, size_t at) const;
  // Where the focus goes on opening and when its control is lost: the first control the screen
  // names for it that can take it, else the first in reading order, else none.
  std::optional<size_t> focusTarget(const Screen& screen) const;

  App& app_;
  std::vector<Window> windows_;  // the open screens' (a few at most)
  // The open box: its number (0 for none), the key that brought it up while it is still down,
  // whether the box is still to be drawn and where its focus is.
  int boxId_ = 0;
  std::optional<int> heldKey_;
  bool boxFresh_ = false;
  bool boxFocusYes_ = true;
  bool boxFocusMoved_ = false;
};

}  // namespace tv
