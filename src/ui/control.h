// A control of a screen: plain data that the screen's handlers change and a front end draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/shared_text.h"
#include "ui/control_name.h"

namespace tv {

enum class ControlKind {
  Label,
  Picture,
  Button,
  Option,     // option button, grouped with the other options of its frame
  Frame,      // captioned frame that holds option buttons
  ComboBox,   // editable drop-down list
  TextBox,    // one-line text box
  Rectangle,  // filled rectangle
};

enum class Align { Left, Center, Right };

// A colour as 0xRRGGBB, or none to let the back show through.
struct Color {
  uint32_t rgb = 0;
  bool none = true;
  static constexpr Color rgb24(uint32_t value) { return {value, false}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kNoColor{};
inline constexpr Color kWhite = Color::rgb24(0xFFFFFF);
inline constexpr Color kBlack = Color::rgb24(0x000000);
// The system colours the layouts name: the application workspace and button shadows, in a grey
// a shade darker than the classic one they were designed with, so that white text reads on it
// (contrast 4.5:1).
inline constexpr Color kWorkspace = Color::rgb24(0x767676);
inline constexpr Color kButtonShadow = Color::rgb24(0x767676);
inline constexpr Color kButtonFace = Color::rgb24(0xF0F0F0);

struct Font {
  std::string family = "ＭＳ Ｐゴシック";
  double points = 9;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

// Position and size in twips (15 twips to the pixel at 96 dots per inch).
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

inline constexpr int kTwipsPerPixel = 15;

struct Control {
  std::string name;
  ControlKind kind = ControlKind::Label;
  Rect rect;  // relative to the parent frame, if any
  // Caption, or the text of a text box or list; shared by the control's copies, and with the
  // record where it is the hero's name.
  SharedText caption;
  std::string picture;  // asset name; empty for no picture
  std::string tip;      // tip text shown when the pointer rests on the control
  // What a screen reader names the control by, where its caption and tip do not say it.
  std::string spoken;
  std::string parent;              // the frame that holds this control; empty for the screen itself
  std::vector<std::string> items;  // entries of a drop-down list
  Font font;
  Color fore = kNoColor;
  Color back = kNoColor;
  Align align = Align::Left;
  bool visible = true;
  bool enabled = true;
  bool selected = false;    // option buttons
  bool autoSize = false;    // a label that sizes itself to its text
  bool draggable = false;   // a picture that can be dragged while enabled
  bool dropTarget = false;  // a picture that accepts drops
  bool enterKey = false;    // a button that the Enter key presses
  bool escapeKey = false;   // a button that the Escape key presses
  int maxLength = 0;        // the most characters a text box takes; 0 for no limit
  // A line of news (a message, a reply, a page of the story): a screen reader reads its text out
  // when it appears or changes.
  bool announced = false;
  // How many times the screen has said the line (Screen::say): a line said again is news again,
  // even where its text is the same as before.
  int said = 0;
  // Where the keyboard focus goes when the window opens and when the control that has it hides
  // or is disabled: the first control so marked that is shown and enabled, in the order of the
  // table (where none is, the first control in reading order).
  bool focusTarget = false;
  // Takes the keyboard focus only to be read (the cave's view, by its spoken name): Space and
  // Enter on it do what they do where no control has the focus.
  bool readOnFocus = false;
  // Takes the keyboard focus as it shows (スキル発動 appearing, the first target of a skill that
  // waits for one): the first so marked in the order of the table. Its name is news where the
  // control that had the focus is still there.
  bool focusWhenShown = false;
  // What a screen reader is told of a change that shows in the control and no line says (what a
  // step in the cave brought into view): news each time the screen remarks it (Screen::remark),
  // after the lines.
  std::string remark;
  int remarks = 0;

  bool operator==(const Control&) const = default;

  // Builder steps for layout tables.
  Control& hidden() {
    visible = false;
    return *this;
  }
  Control& disabled() {
    enabled = false;
    return *this;
  }
  Control& colors(Color foreground, Color background) {
    fore = foreground;
    back = background;
    return *this;
  }
  Control& withFont(std::string family, double size, bool isBold = false) {
    font = {std::move(family), size, isBold};
    return *this;
  }
  Control& bold() {
    font.bold = true;
    return *this;
  }
  Control& points(double size) {
    font.points = size;
    return *this;
  }
  Control& aligned(Align a) {
    align = a;
    return *this;
  }
  Control& withTip(std::string text) {
    tip = std::move(text);
    return *this;
  }
  Control& spokenAs(std::string name) {
    spoken = std::move(name);
    return *this;
  }
  Control& holding(int characters) {
    maxLength = characters;
    return *this;
  }
  Control& in(const ControlName& frame) {
    parent = frame.view();
    return *this;
  }
  Control& sized() {
    autoSize = true;
    return *this;
  }
  Control& dragSource() {
    draggable = true;
    return *this;
  }
  Control& dropArea() {
    dropTarget = true;
    return *this;
  }
  Control& pressedByEnter() {
    enterKey = true;
    return *this;
  }
  Control& pressedByEscape() {
    escapeKey = true;
    return *this;
  }
  Control& announcedWhenChanged() {
    announced = true;
    return *this;
  }
  Control& takesLostFocus() {
    focusTarget = true;
    return *this;
  }
  Control& takesFocusWhenShown() {
    focusWhenShown = true;
    return *this;
  }
  Control& readsOnFocus() {
    readOnFocus = true;
    return *this;
  }
  Control& checked() {
    selected = true;
    return *this;
  }
  Control& withItems(std::vector<std::string> list) {
    items = std::move(list);
    return *this;
  }
};

Control label(const ControlName& name, Rect rect, std::string caption = {});
Control picture(const ControlName& name, Rect rect, std::string asset = {});
Control button(const ControlName& name, Rect rect, std::string caption);
Control option(const ControlName& name, Rect rect, std::string caption);
Control frame(const ControlName& name, Rect rect, std::string caption = {});
Control comboBox(const ControlName& name, Rect rect, std::string text = {});
Control textBox(const ControlName& name, Rect rect, std::string text = {});
Control rectangle(const ControlName& name, Rect rect, Color fill);

}  // namespace tv
