// A screen: its table of controls, its own copy of the record and its event handlers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/game_state.h"
#include "ui/control.h"

namespace tv {

class App;

// Names one opening of a screen: never reused while the program runs.
using ScreenId = uint64_t;

class Screen {
 public:
  // name: the screen's name ("タイトル"); caption: its window caption; the client area in twips.
  Screen(App& app, std::string name, std::string caption, int widthTwips, int heightTwips);
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Unique for every screen object the program makes, so a front end can tell an opening of a
  // screen from an earlier one.
  ScreenId id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  int widthTwips() const { return widthTwips_; }
  int heightTwips() const { return heightTwips_; }
  Color background() const { return background_; }

  const std::vector<Control>& controls() const { return controls_; }
  // The control of a name that came at run time (from a front end or a script); null if the
  // screen has none of that name.
  const Control* find(std::string_view name) const;
  // Shown on screen: the control and every frame that holds it are visible.
  bool isShown(const Control& control) const;
  // Reacts to input: the control and every frame that holds it are enabled.
  bool isActive(const Control& control) const;

  // The control has a click handler: a front end lets it take the keyboard focus.
  bool reactsToClick(std::string_view name) const { return clickHandlers_.contains(name); }

  // The screen's own record, or null while it holds none.
  const GameState* record() const { return holdsRecord_ ? &record_ : nullptr; }
  // Key presses reach keyDown before the focused control, which then gets none.
  bool keyPreview() const { return keyPreview_; }

  // Events. The application calls them and performs any hand-off after they return.
  // Input reaches a control only while it is shown and enabled: a click on a hidden or disabled
  // control, a drop of a hidden or disabled picture or onto a hidden one, a drop naming a
  // control the screen does not have, and text typed into anything but a shown, enabled text
  // box or list change nothing.
  virtual void load() {}
  void click(std::string_view name);
  virtual void keyDown(int keyCode, int shift);
  void drop(std::string_view target, std::string_view source);
  void setText(std::string_view name, std::string text);
  // The window's close box was used; the application then closes the screen.
  virtual void closeBox() {}

 protected:
  App& app() { return app_; }
  // A picture dragged from `source` has been dropped on `target`, both checked as above.
  virtual void dropped(std::string_view target, std::string_view source);
  void add(Control control);
  // Adds a group of controls built together (a caption with its values), in order.
  template <size_t N>
  void add(std::array<Control, N> group) {
    for (Control& control : group) add(std::move(control));
  }
  // The screen's own controls, named by its constants: the click handler of one, and one to
  // read or change.
  void on(const ControlName& name, std::function<void()> handler);
  Control& control(const ControlName& name) { return named(name.view()); }
  const Control& control(const ControlName& name) const { return named(name.view()); }
  // The screen has a control of this name (screens that share code may lack one).
  bool has(const ControlName& name) const { return find(name.view()) != nullptr; }
  // A caption set to the text it shows already is left as it is: nothing is made anew.
  template <typename Text>
  void setCaption(const ControlName& name, Text&& text) {
    SharedText& caption = control(name).caption;
    if (!(caption == text)) caption = std::forward<Text>(text);
  }
  // Sets the text of a line of news that the player's action brought: a screen reader reads it
  // out even where it is the same as before (the temple's thanks for a second gift).
  void say(const ControlName& name, std::string text) {
    Control& line = control(name);
    line.caption = std::move(text);
    ++line.said;
  }
  // Tells a screen reader of a change the control shows (Control::remark).
  void remark(const ControlName& name, std::string text) {
    Control& c = control(name);
    c.remark = std::move(text);
    ++c.remarks;
  }
  // What a screen reader names the control by, where its caption and tip do not say it.
  // Assigned in place: a name set again at every event reuses the room it had.
  void setSpoken(const ControlName& name, std::string_view text) {
    control(name).spoken.assign(text);
  }
  void setVisible(const ControlName& name, bool visible) { control(name).visible = visible; }
  void setEnabled(const ControlName& name, bool enabled) { control(name).enabled = enabled; }
  void setKeyPreview(bool on) { keyPreview_ = on; }
  void setBackground(Color color) { background_ = color; }

  // Reads tv_data into the record; on failure reports it and ends the program.
  bool loadGame();
  // Writes the record to tv_data; on failure reports it and ends the program.
  bool saveGame();
  // Saves, closes this screen and opens the next one.
  void switchScreen(std::string_view next);

  GameState record_;

 private:
  // The control of this name; a name the screen does not have is a fault in its code.
  const Control& named(std::string_view name) const;
  Control& named(std::string_view name) {
    return const_cast<Control&>(static_cast<const Screen&>(*this).named(name));
  }
  // A save's result: on failure the box and the end of the program.
  bool reportSave(bool saved);

  App& app_;
  ScreenId id_;
  std::string name_;
  std::string caption_;
  int widthTwips_;
  int heightTwips_;
  std::vector<Control> controls_;
  // Looked up by name at every event: hashed, and found from a string_view without a copy.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
  ByName<size_t> index_;
  ByName<std::function<void()>> clickHandlers_;
  Color background_ = kButtonFace;
  bool holdsRecord_ = false;
  bool keyPreview_ = false;
};

// The texts of the two failures every screen can meet.
inline constexpr const char* kLoadFailedText = "セーブデータを読み込めませんでした。";
inline constexpr const char* kSaveFailedText = "セーブデータを書き込めませんでした。";

}  // namespace tv
