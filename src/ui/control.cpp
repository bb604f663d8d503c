#include "ui/control.h"

namespace tv {

namespace {

Control make(ControlKind kind, std::string name, Rect rect, std::string caption) {
  Control c;
  c.name = std::move(name);
  c.kind = kind;
  c.rect = rect;
  c.caption = std::move(caption);
  return c;
}

}  // namespace

Control label(std::string name, Rect rect, std::string caption) {
  return make(ControlKind::Label, std::move(name), rect, std::move(caption));
}

Control picture(std::string name, Rect rect, std::string asset) {
  Control c = make(ControlKind::Picture, std::move(name), rect, {});
  c.picture = std::move(asset);
  return c;
}

Control button(std::string name, Rect rect, std::string caption) {
  return make(ControlKind::Button, std::move(name), rect, std::move(caption));
}

Control option(std::string name, Rect rect, std::string caption) {
  return make(ControlKind::Option, std::move(name), rect, std::move(caption));
}

Control frame(std::string name, Rect rect, std::string caption) {
  return make(ControlKind::Frame, std::move(name), rect, std::move(caption));
}

Control comboBox(std::string name, Rect rect, std::string text) {
  return make(ControlKind::ComboBox, std::move(name), rect, std::move(text));
}

Control textBox(std::string name, Rect rect, std::string text) {
  return make(ControlKind::TextBox, std::move(name), rect, std::move(text));
}

Control rectangle(std::string name, Rect rect, Color fill) {
  Control c = make(ControlKind::Rectangle, std::move(name), rect, {});
  c.back = fill;
  return c;
}

}  // namespace tv
