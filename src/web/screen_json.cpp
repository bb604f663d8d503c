#include "web/screen_json.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ui/hero_name_cut.h"
#include "ui/play_rules.h"

namespace tv::web {

namespace {

constexpr std::array<const char*, kControlFieldCount> kFieldNames = {
    "kind",   "parent",   "rect",     "caption",   "whole",      "picture",   "tip",   "spoken",
    "items",  "font",     "points",   "bold",      "fore",       "back",      "align", "shown",
    "active", "selected", "autoSize", "draggable", "dropTarget", "clickable", "focus", "maxLength",
};

void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  out += '"';
}

std::string jsonString(std::string_view text) {
  std::string out;
  appendString(out, text);
  return out;
}

std::string color(Color c) {
  if (c.none) return "null";
  char hex[10];
  std::snprintf(hex, sizeof hex, "\"#%06x\"", static_cast<unsigned>(c.rgb & 0xFFFFFF));
  return hex;
}

std::string flag(bool value) {
  return value ? "true" : "false";
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "\"label\"";
    case ControlKind::Picture:
      return "\"picture\"";
    case ControlKind::Button:
      return "\"button\"";
    case ControlKind::Option:
      return "\"option\"";
    case ControlKind::Frame:
      return "\"frame\"";
    case ControlKind::ComboBox:
      return "\"combobox\"";
    case ControlKind::TextBox:
      return "\"textbox\"";
    case ControlKind::Rectangle:
      break;
  }
  return "\"rectangle\"";
}

const char* alignName(Align align) {
  switch (align) {
    case Align::Center:
      return "\"center\"";
    case Align::Right:
      return "\"right\"";
    case Align::Left:
      break;
  }
  return "\"left\"";
}

// Twips to pixels, as the desktop sizes its windows.
int pixels(int twips) {
  return twips / kTwipsPerPixel;
}

// A value the page takes as missing in a window that opens.
bool empty(const std::string& value) {
  return value == "\"\"" || value == "false" || value == "0" || value == "[]" || value == "null";
}

ControlFields fieldsOf(const Screen& screen, const DrawnControl& drawn,
                       const std::optional<HeroNameCut>& name) {
  const Control& c = drawn.control;
  ControlFields f;
  f[kKindField] = kindName(c.kind);
  f[kParentField] = jsonString(c.parent);
  f[kRectField] = "[" + std::to_string(pixels(c.rect.left)) + ',' +
                  std::to_string(pixels(c.rect.top)) + ',' + std::to_string(pixels(c.rect.width)) +
                  ',' + std::to_string(pixels(c.rect.height)) + ']';
  // Labels and pictures draw a long hero name cut; the whole caption stays for the tip.
  const bool drawsName = c.kind == ControlKind::Label || c.kind == ControlKind::Picture;
  const std::optional<std::string> cut = drawsName && name ? name->shown(c.caption) : std::nullopt;
  f[kCaptionField] = jsonString(cut ? *cut : c.caption.str());
  f[kWholeField] = jsonString(cut ? c.caption.str() : std::string_view());
  f[kPictureField] = jsonString(c.picture);
  f[kTipField] = jsonString(c.tip);
  f[kSpokenField] = jsonString(spokenName(c));
  std::string items = "[";
  for (size_t i = 0; i < c.items.size(); ++i) {
    if (i) items += ',';
    appendString(items, c.items[i]);
  }
  f[kItemsField] = items + ']';
  f[kFontField] = jsonString(c.font.family);
  f[kPointsField] = number(c.font.points);
  f[kBoldField] = flag(c.font.bold);
  f[kForeField] = color(c.fore);
  f[kBackField] = color(c.back);
  f[kAlignField] = alignName(c.align);
  f[kShownField] = flag(drawn.shown);
  f[kActiveField] = flag(drawn.active);
  f[kSelectedField] = flag(c.selected);
  f[kAutoSizeField] = flag(c.autoSize);
  f[kDraggableField] = flag(c.draggable);
  f[kDropTargetField] = flag(c.dropTarget);
  const bool clickable = screen.reactsToClick(c.name);
  f[kClickableField] = flag(clickable);
  f[kFocusField] = flag(takesFocus(c, clickable));
  f[kMaxLengthField] = std::to_string(c.maxLength);
  return f;
}

void appendField(std::string& out, size_t field, const std::string& value) {
  out += ",\"";
  out += kFieldNames[field];
  out += "\":";
  out += value;
}

void appendOpened(std::string& out, const Screen& screen) {
  out += ",\"opened\":{\"name\":";
  appendString(out, screen.name());
  out += ",\"caption\":";
  appendString(out, screen.caption());
  out += ",\"width\":" + std::to_string(pixels(screen.widthTwips())) +
         ",\"height\":" + std::to_string(pixels(screen.heightTwips())) +
         ",\"back\":" + color(screen.background()) + '}';
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
  out += ",\"news\":[";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += ',';
    appendString(out, lines[i]);
  }
  out += ']';
}

}  // namespace

std::string PageCopy::changes(Session& session, const Update& update) {
  std::string out = "{";
  if (!update.closed.empty()) {
    out += "\"closed\":[";
    for (size_t i = 0; i < update.closed.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(update.closed[i]);
      std::erase_if(sent_, [&](const Sent& s) { return s.screen == update.closed[i]; });
    }
    out += "],";
  }
  out += "\"windows\":[";
  for (size_t i = 0; i < update.windows.size(); ++i) {
    if (i) out += ',';
    const WindowUpdate& window = update.windows[i];
    const Screen& screen = *session.app().find(window.screen);
    out += "{\"id\":" + std::to_string(window.screen);
    if (window.opened) appendOpened(out, screen);
    appendControls(out, screen, window.opened);
    if (!window.news.empty()) appendLines(out, window.news);
    if (window.focusMoved) {
      out += ",\"focus\":";
      out += window.focus ? jsonString(screen.controls()[*window.focus].name) : "null";
      if (window.focusByTab) out += ",\"selectText\":true";
    }
    if (window.heldChanged) out += ",\"held\":" + jsonString(session.held(window.screen));
    out += '}';
  }
  out += ']';
  if (update.box) {
    // The box open over the windows: drawn when it is new, its focus moved when the game says.
    const BoxUpdate& box = *update.box;
    out += ",\"box\":{\"id\":" + std::to_string(box.box.id);
    if (box.opened) {
      out += ",\"text\":" + jsonString(box.box.text) +
             ",\"yesNo\":" + (box.box.yesNo ? "true" : "false");
    }
    if (box.focusMoved)
      out += std::string(",\"focusOnYes\":") + (box.focusOnYes ? "true" : "false");
    out += '}';
  }
  if (update.ended) out += ",\"ended\":true";
  out += '}';
  return out;
}

void PageCopy::appendControls(std::string& out, const Screen& screen, bool opened) {
  const SharedText heroName = screen.record() ? screen.record()->heroName : SharedText();
  const auto cutOf = [](const SharedText& name) {
    return name.empty() ? std::nullopt : std::optional<HeroNameCut>(name);
  };
  const std::vector<Control>& controls = screen.controls();
  if (opened) sent_.push_back({screen.id(), heroName, std::vector<DrawnControl>(controls.size())});
  Sent& sent = *std::find_if(sent_.begin(), sent_.end(),
                             [&](const Sent& s) { return s.screen == screen.id(); });
  // A new name draws every caption that holds it anew.
  const bool renamed = !(sent.heroName == heroName);
  const std::optional<HeroNameCut> nameNow = cutOf(heroName);
  std::optional<HeroNameCut> nameSent;
  if (!opened) nameSent = cutOf(sent.heroName);
  bool first = true;
  for (size_t i = 0; i < controls.size(); ++i) {
    DrawnControl& was = sent.controls[i];
    const Control& c = controls[i];
    const bool shown = screen.isShown(c);
    const bool active = screen.isActive(c);
    // Most controls are as they were: nothing of them is written.
    if (!opened && !renamed && c == was.control && shown == was.shown && active == was.active) {
      continue;
    }
    DrawnControl now{c, shown, active};
    const ControlFields fields = fieldsOf(screen, now, nameNow);
    ControlFields before;
    if (!opened) before = fieldsOf(screen, was, nameSent);
    std::string changed;
    for (size_t f = 0; f < kControlFieldCount; ++f) {
      if (opened ? !empty(fields[f]) : fields[f] != before[f]) appendField(changed, f, fields[f]);
    }
    was = std::move(now);
    if (!opened && changed.empty()) continue;
    out += first ? ",\"controls\":[" : ",";
    first = false;
    out += "{\"name\":";
    appendString(out, c.name);
    out += changed;
    out += '}';
  }
  sent.heroName = heroName;
  if (!first) out += ']';
}

}  // namespace tv::web
