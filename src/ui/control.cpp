#include "ui/control.h"

namespace tv {

namespace {

Control make(ControlKind kind, const ControlName& name, Rect rect, std::string caption) {
  Control c;
  c.name = name.view();
  c.kind = kind;
  c.rect = rect;
  c.caption = std::move(caption);
  return c;
}

}  // namespace

Control label(const ControlName& name, Rect rect, std::string caption) {
  return make(ControlKind::Label, name, rect, std::move(caption));
}

Control picture(const ControlName& name, Rect rect, std::string asset) {
  Control c = make(ControlKind::Picture, name, rect, {});
  c.picture = std::move(asset);
  return c;
}

Control button(const ControlName& name, Rect rect, std::string caption) {
  return make(ControlKind::Button, name, rect, std::move(caption));
}

Control option(const ControlName& name, Rect rect, std::string caption) {
  return make(ControlKind::Option, name, rect, std::move(caption));
}

Control frame(const ControlName& name, Rect rect, std::string caption) {
  return make(ControlKind::Frame, name, rect, std::move(caption));
}

Control comboBox(const ControlName& name, Rect rect, std::string text) {
  return make(ControlKind::ComboBox, name, rect, std::move(text));
}

Control textBox(const ControlName& name, Rect rect, std::string text) {
  return make(ControlKind::TextBox, name, rect, std::move(text));
}

Control rectangle(const ControlName& name, Rect rect, Color fill) {
  Control c = make(ControlKind::Rectangle, name, rect, {});
  c.back = fill;
  return c;
}

}  // namespace tv
