// Where the hero is, as the location slot stores it: what continue and the status screen's back
// icon go by.
#pragma once

namespace tv {

enum class Location : int {
  NewGame = 0,  // just created: continue opens the village
  Village = 1,
  Cave = 2,
  Closing = 3,  // the final trial is won: continue opens the closing screen
};

constexpr int locationCode(Location place) {
  return static_cast<int>(place);
}

}  // namespace tv
