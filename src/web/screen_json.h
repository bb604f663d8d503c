// What the page is sent after each event: the changes since it was last sent anything, as JSON.
// A window that opens comes whole; of the others, only the controls that changed, each with only
// its changed fields. Every control comes as the page draws it, so that the page applies no rule
// of its own: the caption with a long hero name cut, the name a screen reader says, whether it
// takes the focus.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/session.h"

namespace tv::web {

// A control's fields as the page knows them.
enum ControlField : size_t {
  kKindField,
  kParentField,
  kRectField,     // [left, top, width, height] in pixels
  kCaptionField,  // as drawn
  kWholeField,    // the whole caption where the drawn one is cut, else ""
  kPictureField,
  kTipField,
  kSpokenField,  // what a screen reader names it by
  kItemsField,
  kFontField,
  kPointsField,
  kBoldField,
  kForeField,  // "#rrggbb" or null
  kBackField,
  kAlignField,
  kShownField,
  kActiveField,
  kSelectedField,
  kAutoSizeField,
  kDraggableField,
  kDropTargetField,
  kClickableField,
  kFocusField,  // takes the keyboard focus
  kMaxLengthField,
  kControlFieldCount
};

// Each field's JSON value.
using ControlFields = std::array<std::string, kControlFieldCount>;

// A control as the page was last sent it: its table entry, and whether it was shown and
// reacted to input then.
struct DrawnControl {
  Control control;
  bool shown = false;
  bool active = false;
};

class PageCopy {
 public:
  // The update as the page takes it, each part only where there is one:
  // {"closed":[id...],
  //  "windows":[{"id", "opened":{"name","caption","width","height","back"},
  //              "controls":[{"name", field:value...}...], "news":[line...],
  //              "focus":control name or null for the window, "held":icon name or ""}...],
  //  "ended":true}
  // Every open screen has its entry in "windows", from back to front. A window that opened has
  // every control, in the order of its table, with the fields that are not empty, false or 0;
  // the others have the controls that changed, with the fields that changed.
  std::string changes(Session& session, const Update& update);

 private:
  // The screen's controls for "controls": every one where it opened, else those that changed.
  void appendControls(std::string& out, const Screen& screen, bool opened);

  // What was sent of each open screen: the hero's name its captions were drawn with, and its
  // controls, in the order of its table.
  struct Sent {
    ScreenId screen;
    SharedText heroName;
    std::vector<DrawnControl> controls;
  };
  std::vector<Sent> sent_;
};

}  // namespace tv::web
