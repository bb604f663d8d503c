#include "ui/screen.h"

#include <stdexcept>

#include "state/save_store.h"
#include "ui/app.h"

namespace tv {

namespace {

uint64_t screensMade = 0;

// How many bytes the first `characters` characters of a UTF-8 text take.
size_t utf8Prefix(std::string_view text, int characters) {
  size_t end = 0;
  for (int n = 0; n < characters && end < text.size(); ++n) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return end;
}

}  // namespace

Screen::Screen(App& app, std::string name, std::string caption, int widthTwips, int heightTwips)
    : app_(app),
      id_(++screensMade),
      name_(std::move(name)),
      caption_(std::move(caption)),
      widthTwips_(widthTwips),
      heightTwips_(heightTwips) {}

const Control* Screen::find(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? nullptr : &controls_[it->second];
}

const Control& Screen::named(std::string_view name) const {
  const auto it = index_.find(name);
  if (it == index_.end()) {
    throw std::logic_error("no control " + std::string(name) + " on " + name_);
  }
  return controls_[it->second];
}

bool Screen::isShown(const Control& c) const {
  for (const Control* at = &c; at; at = at->parent.empty() ? nullptr : find(at->parent)) {
    if (!at->visible) return false;
  }
  return true;
}

bool Screen::isActive(const Control& c) const {
  for (const Control* at = &c; at; at = at->parent.empty() ? nullptr : find(at->parent)) {
    if (!at->enabled) return false;
  }
  return true;
}

void Screen::add(Control control) {
  if (!index_.emplace(control.name, controls_.size()).second) {
    throw std::logic_error("two controls named " + control.name + " on " + name_);
  }
  controls_.push_back(std::move(control));
}

void Screen::on(const ControlName& name, std::function<void()> handler) {
  // A handler for a control the table does not have could never run.
  named(name.view());
  clickHandlers_[std::string(name.view())] = std::move(handler);
}

void Screen::click(std::string_view name) {
  Control& clicked = named(name);
  if (!isShown(clicked) || !isActive(clicked)) return;
  if (clicked.kind == ControlKind::Option) {
    for (Control& other : controls_) {
      if (other.kind == ControlKind::Option && other.parent == clicked.parent) {
        other.selected = false;
      }
    }
    clicked.selected = true;
  }
  if (const auto it = clickHandlers_.find(name); it != clickHandlers_.end()) it->second();
}

void Screen::keyDown(int, int) {}

void Screen::drop(std::string_view target, std::string_view source) {
  // A drop's names come from outside the program's own tables (a drag's payload): one that
  // names no control of this screen is ignored.
  const Control* dragged = find(source);
  const Control* area = find(target);
  if (dragged && area && isShown(*dragged) && isActive(*dragged) && isShown(*area)) {
    dropped(target, source);
  }
}

void Screen::dropped(std::string_view, std::string_view) {}

void Screen::setText(std::string_view name, std::string text) {
  Control& edited = named(name);
  if (edited.kind != ControlKind::TextBox && edited.kind != ControlKind::ComboBox) return;
  if (!isShown(edited) || !isActive(edited)) return;
  if (edited.maxLength > 0) text.resize(utf8Prefix(text, edited.maxLength));
  edited.caption = std::move(text);
}

bool Screen::loadGame() {
  auto loaded = app_.loadRecord();
  if (!loaded) {
    app_.dialogs().message(kLoadFailedText);
    app_.endProgram();
    return false;
  }
  record_ = std::move(*loaded);
  holdsRecord_ = true;
  return true;
}

bool Screen::saveGame() {
  return reportSave(app_.saveRecord(record_));
}

bool Screen::reportSave(bool saved) {
  if (!saved) {
    app_.dialogs().message(kSaveFailedText);
    app_.endProgram();
    return false;
  }
  holdsRecord_ = true;
  return true;
}

void Screen::switchScreen(std::string_view next) {
  // The next screen is built while the save may still be on its way to disk.
  if (!reportSave(app_.startSavingRecord(record_))) return;
  app_.close(*this);
  app_.open(next);
}

}  // namespace tv
