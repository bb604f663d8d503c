// The key codes of the four cursor keys, which walk the cave one cell per press.
#pragma once

namespace tv {

enum CursorKey : int {
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
};

}  // namespace tv
