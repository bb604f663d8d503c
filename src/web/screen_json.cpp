#include "web/screen_json.h"

#include <cstdio>

#include "game/new_hero.h"

namespace tv::web {

namespace {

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

void appendColor(std::string& out, Color c) {
  if (c.none) {
    out += "null";
    return;
  }
  char hex[10];
  std::snprintf(hex, sizeof hex, "\"#%06x\"", static_cast<unsigned>(c.rgb & 0xFFFFFF));
  out += hex;
}

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::Picture:
      return "picture";
    case ControlKind::Button:
      return "button";
    case ControlKind::Option:
      return "option";
    case ControlKind::Frame:
      return "frame";
    case ControlKind::ComboBox:
      return "combobox";
    case ControlKind::TextBox:
      return "textbox";
    case ControlKind::Rectangle:
      break;
  }
  return "rectangle";
}

const char* alignName(Align align) {
  switch (align) {
    case Align::Center:
      return "center";
    case Align::Right:
      return "right";
    case Align::Left:
      break;
  }
  return "left";
}

// Twips to pixels, as the desktop sizes its windows.
std::string pixels(int twips) {
  return std::to_string(twips / kTwipsPerPixel);
}

void appendFlag(std::string& out, const char* name, bool value) {
  out += ",\"";
  out += name;
  out += value ? "\":true" : "\":false";
}

void appendControl(std::string& out, const Screen& screen, const Control& c) {
  out += "{\"name\":";
  appendString(out, c.name);
  out += ",\"kind\":\"";
  out += kindName(c.kind);
  out += "\",\"rect\":[" + pixels(c.rect.left) + ',' + pixels(c.rect.top) + ',' +
         pixels(c.rect.width) + ',' + pixels(c.rect.height) + "],\"caption\":";
  appendString(out, c.caption.str());
  out += ",\"picture\":";
  appendString(out, c.picture);
  out += ",\"tip\":";
  appendString(out, c.tip);
  out += ",\"spoken\":";
  appendString(out, c.spoken);
  out += ",\"parent\":";
  appendString(out, c.parent);
  out += ",\"items\":[";
  for (size_t i = 0; i < c.items.size(); ++i) {
    if (i) out += ',';
    appendString(out, c.items[i]);
  }
  out += "],\"font\":";
  appendString(out, c.font.family);
  out += ",\"points\":" + std::to_string(c.font.points);
  appendFlag(out, "bold", c.font.bold);
  out += ",\"fore\":";
  appendColor(out, c.fore);
  out += ",\"back\":";
  appendColor(out, c.back);
  out += ",\"align\":\"";
  out += alignName(c.align);
  out += '"';
  appendFlag(out, "visible", c.visible);
  appendFlag(out, "enabled", c.enabled);
  appendFlag(out, "shown", screen.isShown(c));
  appendFlag(out, "active", screen.isActive(c));
  appendFlag(out, "selected", c.selected);
  appendFlag(out, "autoSize", c.autoSize);
  appendFlag(out, "draggable", c.draggable);
  appendFlag(out, "dropTarget", c.dropTarget);
  appendFlag(out, "enterKey", c.enterKey);
  appendFlag(out, "escapeKey", c.escapeKey);
  appendFlag(out, "clickable", screen.reactsToClick(c.name));
  appendFlag(out, "focusTarget", c.focusTarget);
  appendFlag(out, "announced", c.announced);
  out += ",\"said\":" + std::to_string(c.said);
  out += ",\"maxLength\":" + std::to_string(c.maxLength);
  out += '}';
}

}  // namespace

std::string screensJson(const App& app) {
  std::string out = "{\"ended\":";
  out += app.ended() ? "true" : "false";
  out += ",\"nameLength\":" + std::to_string(kNameLength) + ",\"screens\":[";
  bool first = true;
  for (const auto& screen : app.screens()) {
    if (!first) out += ',';
    first = false;
    out += "{\"id\":" + std::to_string(screen->id()) + ",\"name\":";
    appendString(out, screen->name());
    out += ",\"caption\":";
    appendString(out, screen->caption());
    out += ",\"width\":" + pixels(screen->widthTwips()) +
           ",\"height\":" + pixels(screen->heightTwips()) + ",\"back\":";
    appendColor(out, screen->background());
    appendFlag(out, "keyPreview", screen->keyPreview());
    out += ",\"heroName\":";
    appendString(out, screen->record() ? screen->record()->heroName.str() : std::string_view());
    out += ",\"controls\":[";
    for (size_t i = 0; i < screen->controls().size(); ++i) {
      if (i) out += ',';
      appendControl(out, *screen, screen->controls()[i]);
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

}  // namespace tv::web
