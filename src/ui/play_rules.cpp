#include "ui/play_rules.h"

namespace tv {

std::string_view spokenName(const Control& c) {
  if (!c.spoken.empty()) return c.spoken;
  return c.caption.empty() ? std::string_view(c.tip) : std::string_view(c.caption.str());
}

bool takesFocus(const Control& c, bool clickable) {
  switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::Picture:
      return clickable || c.draggable || c.dropTarget || c.readOnFocus;
    case ControlKind::Frame:
    case ControlKind::Rectangle:
      return false;
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::ComboBox:
    case ControlKind::TextBox:
      break;
  }
  return true;
}

bool typesText(const Control& c) {
  return c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox;
}

bool ignoresRepeat(const KeyPress& press, bool intoText) {
  if (!press.repeat) return false;
  switch (press.code) {
    case kKeyEnter:
    case kKeyEscape:
      return true;
    case kKeySpace:
      return !intoText;
    default:
      return false;
  }
}

}  // namespace tv
