#include "ui/session.h"

#include <algorithm>
#include <utility>

#include "game/decimal.h"
#include "ui/play_rules.h"
#include "ui/reading_order.h"

namespace tv {

namespace {

bool isActivation(const KeyPress& press) {
  return press.code == kKeySpace || press.code == kKeyEnter;
}

bool isCursorKey(int code) {
  return code >= kKeyLeft && code <= kKeyDown;
}

Rect inPixels(const Rect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
          r.height / kTwipsPerPixel};
}

size_t indexOf(const Screen& screen, const Control& c) {
  return static_cast<size_t>(&c - screen.controls().data());
}

}  // namespace

void Session::click(ScreenId screen, std::string_view control) {
  app_.click(screen, control);
}

void Session::drop(ScreenId screen, std::string_view target, std::string_view source) {
  app_.drop(screen, target, source);
}

void Session::setText(ScreenId screen, std::string_view control, std::string text) {
  app_.setText(screen, control, std::move(text));
}

void Session::closeBox(ScreenId screen) {
  app_.closeBox(screen);
}

bool Session::keyDown(ScreenId id, const KeyPress& press) {
  noteBox();
  if (const Box* box = app_.openBox()) return id != kBoxWindow || boxKey(*box, press);
  const bool used = keyOnScreen(id, press);
  noteBox(press.code);
  return used;
}

bool Session::keyOnScreen(ScreenId id, const KeyPress& press) {
  const Screen* screen = app_.find(id);
  Window* window = windowOf(id);
  // The window of a screen that has closed takes no keys at all.
  if (!screen || !window) return true;
  const auto focusedControl = [&]() -> const Control* {
    return window->focus ? &screen->controls()[*window->focus] : nullptr;
  };
  if (ignoresRepeat(press, focusedControl() && typesText(*focusedControl()))) return true;
  if (press.code == kKeyF1) {
    app_.showHelp();
    return true;
  }
  const bool shiftWaiting = std::exchange(window->shiftKept, false);
  if (screen->keyPreview() && press.code == kKeyShift && window->focus) {
    // A Shift pressed while a control has the focus waits to see whether Tab follows.
    window->shiftKept = true;
    return true;
  }
  if (press.code == kKeyTab) {
    // The Shift of Shift+Tab goes nowhere.
    moveAlong(*screen, *window, (press.modifiers & kShiftHeld) != 0);
    return true;
  }
  if (screen->keyPreview()) {
    if (shiftWaiting) {
      app_.keyDown(id, kKeyShift, kShiftHeld);
      // The Shift may have closed the screen: the key that follows it then goes nowhere.
      screen = app_.find(id);
      window = windowOf(id);
      if (!screen || !window) return true;
    }
    // Space and Enter press the focused control, unless it is only there to be read.
    if (!(isActivation(press) && focusedControl() && !focusedControl()->readOnFocus)) {
      app_.keyDown(id, press.code, press.modifiers);
      return true;
    }
  }
  const Control* focused = focusedControl();
  if (focused && isActivation(press) && !typesText(*focused)) {
    activate(id, focused->name);
    return true;
  }
  if (!window->held.empty()) {
    if (press.code == kKeyEscape) {
      putBack(*screen, *window);
      return true;
    }
    if (const int area = digitOf(press); area && dropHeld(*screen, *window, area)) return true;
  }
  if (focused && focused->kind == ControlKind::Option && isCursorKey(press.code)) {
    return stepOption(*screen, *window, *window->focus, press.code);
  }
  const bool enter = press.code == kKeyEnter;
  if (!enter && press.code != kKeyEscape) return false;
  for (const Control& c : screen->controls()) {
    if (c.kind == ControlKind::Button && (enter ? c.enterKey : c.escapeKey) && screen->isShown(c) &&
        screen->isActive(c)) {
      app_.click(id, c.name);
      return true;
    }
  }
  return false;
}

bool Session::boxKey(const Box& box, const KeyPress& press) {
  if (press.repeat || heldKey_ == press.code) return true;
  switch (press.code) {
    case kKeyEnter:
    case kKeySpace:
      app_.answerBox(box.id, !box.yesNo || boxFocusYes_);
      break;
    case kKeyEscape:
      app_.answerBox(box.id, false);
      break;
    case kKeyTab:
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
      if (box.yesNo) {
        const bool toYes =
            press.code == kKeyTab ? !boxFocusYes_ : press.code == kKeyLeft || press.code == kKeyUp;
        boxFocusMoved_ = boxFocusMoved_ || toYes != boxFocusYes_;
        boxFocusYes_ = toYes;
      }
      break;
    default:
      break;
  }
  noteBox(press.code);
  return true;
}

void Session::answerBox(int box, bool yes) {
  app_.answerBox(box, yes);
  noteBox();
}

void Session::boxFocusMovedTo(bool yes) {
  if (app_.openBox()) boxFocusYes_ = yes;
}

void Session::noteBox(std::optional<int> keyDown) {
  const Box* box = app_.openBox();
  const int id = box ? box->id : 0;
  if (id == boxId_) return;
  boxId_ = id;
  boxFresh_ = id != 0;
  boxFocusYes_ = true;
  boxFocusMoved_ = false;
  heldKey_ = keyDown;
}

bool Session::keyUp(ScreenId id, int code) {
  if (heldKey_ == code) heldKey_.reset();
  if (app_.openBox()) return true;
  Window* window = windowOf(id);
  if (code != kKeyShift || !window || !std::exchange(window->shiftKept, false)) return false;
  app_.keyDown(id, kKeyShift, kShiftHeld);
  return true;
}

void Session::activate(ScreenId id, std::string_view name) {
  if (app_.openBox()) return;
  const Screen* screen = app_.find(id);
  Window* window = windowOf(id);
  const Control* c = screen ? screen->find(name) : nullptr;
  if (!c || !window) return;
  if (c->draggable) {
    if (screen->isShown(*c) && screen->isActive(*c)) {
      if (window->held == name) {
        putBack(*screen, *window);
      } else {
        hold(*window, c->name);
        window->heldNews.push_back(std::string(spokenName(*c)) + "を持ちました");
      }
    }
  } else if (c->dropTarget && !window->held.empty()) {
    const auto order = dropAreas(*screen);
    const auto at = std::find(order.begin(), order.end(), indexOf(*screen, *c));
    if (at != order.end()) dropHeld(*screen, *window, static_cast<int>(at - order.begin()) + 1);
  } else {
    app_.click(id, c->name);
  }
}

void Session::focusMovedTo(ScreenId id, std::string_view name) {
  const Screen* screen = app_.find(id);
  Window* window = windowOf(id);
  if (!screen || !window) return;
  const Control* c = name.empty() ? nullptr : screen->find(name);
  window->focus = c ? std::optional(indexOf(*screen, *c)) : std::nullopt;
  window->focusName = c ? std::string(spokenName(*c)) : std::string();
}

Update Session::update() {
  Update update;
  std::erase_if(windows_, [&](const Window& window) {
    if (app_.find(window.screen)) return false;
    update.closed.push_back(window.screen);
    return true;
  });
  for (const auto& screen : app_.screens()) {
    WindowUpdate& report = update.windows.emplace_back();
    report.screen = screen->id();
    Window* window = windowOf(screen->id());
    if (window) {
      follow(*screen, *window, report);
    } else {
      window = &windows_.emplace_back();
      window->screen = screen->id();
      open(*screen, *window, report);
    }
    report.focusMoved = std::exchange(window->focusMoved, false);
    report.focusByTab = std::exchange(window->focusByTab, false);
    report.focus = window->focus;
    report.heldChanged = std::exchange(window->heldChanged, false);
  }
  noteBox();
  if (const Box* box = app_.openBox()) {
    BoxUpdate& report = update.box.emplace();
    report.box = *box;
    report.opened = std::exchange(boxFresh_, false);
    report.focusMoved = std::exchange(boxFocusMoved_, false) || report.opened;
    report.focusOnYes = boxFocusYes_;
  }
  update.ended = app_.ended();
  return update;
}

void Session::open(const Screen& screen, Window& window, WindowUpdate& report) {
  report.opened = true;
  window.told.resize(screen.controls().size());
  report.news = newsIn(screen, window);
  justShown(screen, window);
  // A screen that takes the keys itself (the cave, whose cursor keys walk) opens with no control
  // focused, so that its keys act as they always have until Tab is pressed.
  moveFocus(screen, window, screen.keyPreview() ? std::nullopt : focusTarget(screen));
  // A text box focused on opening holds what the player will type over (the name offered).
  window.focusByTab = true;
}

void Session::follow(const Screen& screen, Window& window, WindowUpdate& report) {
  // What the player did with a held icon comes before what the game says to it.
  report.news = std::exchange(window.heldNews, {});
  for (std::string& line : newsIn(screen, window)) report.news.push_back(std::move(line));
  if (const auto shown = justShown(screen, window)) {
    // Taken from a control that is still there, the focus moves where the player did not send
    // it: what took it is news.
    const bool taken = window.focus && reachable(screen, *window.focus);
    moveFocus(screen, window, shown);
    if (taken) report.news.push_back(window.focusName);
  } else if (window.focus && reachable(screen, *window.focus)) {
    // The focused control says something new (a potion's count, what a drop area holds).
    const std::string_view name = spokenName(screen.controls()[*window.focus]);
    if (name != window.focusName) {
      report.news.emplace_back(name);
      window.focusName = name;
    }
  } else if (window.focus || !screen.keyPreview()) {
    // The focused control hid or was disabled, or every control was out of reach (the title
    // behind its version window): the focus goes to the control that now matters.
    if (const auto target = focusTarget(screen); target || window.focus) {
      moveFocus(screen, window, target);
    }
  }
  if (!window.held.empty()) {
    // An icon that can no longer be dragged (hidden, locked) is put back.
    const Control* icon = screen.find(window.held);
    if (!icon || !icon->draggable || !screen.isShown(*icon) || !screen.isActive(*icon)) {
      hold(window, {});
    }
  }
}

std::vector<std::string> Session::newsIn(const Screen& screen, Window& window) const {
  std::vector<std::string> news;
  const auto& controls = screen.controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (!c.announced) continue;
    Told& told = window.told[i];
    const bool shown = screen.isShown(c);
    // A line is news when it shows, changes, or is said again.
    if (shown && !c.caption.empty() &&
        (!told.shown || told.said != c.said || !(c.caption == told.caption))) {
      news.push_back(c.caption);
    }
    told.shown = shown;
    told.said = c.said;
    if (!(c.caption == told.caption)) told.caption = c.caption;
  }
  // Remarks follow the lines: what a step brought into view after the coordinates it changed.
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    Told& told = window.told[i];
    if (told.remarks == c.remarks) continue;
    told.remarks = c.remarks;
    if (screen.isShown(c) && !c.remark.empty()) news.push_back(c.remark);
  }
  return news;
}

std::optional<size_t> Session::justShown(const Screen& screen, Window& window) const {
  std::optional<size_t> first;
  for (size_t i = 0; i < screen.controls().size(); ++i) {
    if (!screen.controls()[i].focusWhenShown) continue;
    const bool now = reachable(screen, i);
    if (now && !window.told[i].reachable && !first) first = i;
    window.told[i].reachable = now;
  }
  return first;
}

void Session::moveFocus(const Screen& screen, Window& window, std::optional<size_t> to) {
  window.focus = to;
  window.focusMoved = true;
  window.focusByTab = false;
  window.focusName = to ? std::string(spokenName(screen.controls()[*to])) : std::string();
}

void Session::moveAlong(const Screen& screen, Window& window, bool backwards) {
  const std::vector<size_t> order = stops(screen);
  if (order.empty()) return;
  const auto at = window.focus ? std::find(order.begin(), order.end(), *window.focus) : order.end();
  size_t next = backwards ? order.size() - 1 : 0;
  if (at != order.end()) {
    const size_t from = static_cast<size_t>(at - order.begin());
    next = (from + (backwards ? order.size() - 1 : 1)) % order.size();
  }
  moveFocus(screen, window, order[next]);
  window.focusByTab = true;
}

bool Session::stepOption(const Screen& screen, Window& window, size_t at, int key) {
  const auto& controls = screen.controls();
  std::vector<size_t> group;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].kind == ControlKind::Option && controls[i].parent == controls[at].parent &&
        (i == at || reachable(screen, i))) {
      group.push_back(i);
    }
  }
  const auto here = std::find(group.begin(), group.end(), at);
  const bool forward = key == kKeyRight || key == kKeyDown;
  // The first and the last keep the focus: the cursor keys do not wrap round.
  if (forward ? here + 1 == group.end() : here == group.begin()) return true;
  const size_t next = *(forward ? here + 1 : here - 1);
  moveFocus(screen, window, next);
  app_.click(screen.id(), controls[next].name);
  return true;
}

void Session::hold(Window& window, std::string icon) {
  if (window.held == icon) return;
  window.held = std::move(icon);
  window.heldChanged = true;
}

void Session::putBack(const Screen& screen, Window& window) {
  if (const Control* icon = screen.find(window.held)) {
    window.heldNews.push_back(std::string(spokenName(*icon)) + "を戻しました");
  }
  hold(window, {});
}

std::vector<size_t> Session::dropAreas(const Screen& screen) {
  std::vector<size_t> areas = focusOrder(screen);
  std::erase_if(areas, [&](size_t i) {
    return !screen.controls()[i].dropTarget || !screen.isShown(screen.controls()[i]);
  });
  return areas;
}

bool Session::dropHeld(const Screen& screen, Window& window, int area) {
  const std::vector<size_t> areas = dropAreas(screen);
  if (area < 1 || static_cast<size_t>(area) > areas.size()) return false;
  const std::string source = window.held;
  if (const Control* icon = screen.find(source)) {
    window.heldNews.push_back(decimal(area) + "番目に" + std::string(spokenName(*icon)));
  }
  hold(window, {});
  app_.drop(screen.id(), screen.controls()[areas[static_cast<size_t>(area - 1)]].name, source);
  return true;
}

std::vector<size_t> Session::focusOrder(const Screen& screen) {
  const auto& controls = screen.controls();
  std::vector<size_t> focusable;
  std::vector<Rect> places;
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (!takesFocus(c, screen.reactsToClick(c.name))) continue;
    // The options of a frame are read where the frame stands, in the order of the table.
    const Control* outermost = &c;
    while (const Control* frame = screen.find(outermost->parent)) outermost = frame;
    focusable.push_back(i);
    places.push_back(inPixels(outermost->rect));
  }
  std::vector<size_t> order;
  order.reserve(focusable.size());
  for (size_t at : readingOrder(places)) order.push_back(focusable[at]);
  return order;
}

std::vector<size_t> Session::stops(const Screen& screen) const {
  const auto& controls = screen.controls();
  // An option group is one stop: the chosen option, or each option while none is chosen.
  const auto chosenElsewhere = [&](const Control& option) {
    return std::any_of(controls.begin(), controls.end(), [&](const Control& other) {
      return other.kind == ControlKind::Option && other.parent == option.parent && other.selected;
    });
  };
  std::vector<size_t> order = focusOrder(screen);
  std::erase_if(order, [&](size_t i) {
    const Control& c = controls[i];
    return !reachable(screen, i) ||
           (c.kind == ControlKind::Option && !c.selected && chosenElsewhere(c));
  });
  return order;
}

bool Session::reachable(const Screen& screen, size_t at) const {
  const Control& c = screen.controls()[at];
  return screen.isShown(c) && screen.isActive(c) && takesFocus(c, screen.reactsToClick(c.name));
}

std::optional<size_t> Session::focusTarget(const Screen& screen) const {
  const auto& controls = screen.controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].focusTarget && reachable(screen, i)) return i;
  }
  const std::vector<size_t> order = stops(screen);
  return order.empty() ? std::nullopt : std::optional(order.front());
}

std::optional<size_t> Session::focus(ScreenId screen) const {
  const Window* window = windowOf(screen);
  return window ? window->focus : std::nullopt;
}

const std::string& Session::held(ScreenId screen) const {
  static const std::string none;
  const Window* window = windowOf(screen);
  return window ? window->held : none;
}

Session::Window* Session::windowOf(ScreenId id) {
  return const_cast<Window*>(static_cast<const Session&>(*this).windowOf(id));
}

const Session::Window* Session::windowOf(ScreenId id) const {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [id](const Window& window) { return window.screen == id; });
  return it == windows_.end() ? nullptr : &*it;
}

}  // namespace tv
