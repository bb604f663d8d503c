// Where the hero is, as the location slot stores it: what continue, the status screen's back
// icon and the end of a battle go by.
#pragma once

#include <optional>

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

// Where continue resumes the game from the record's location: nowhere for an unknown code.
std::optional<Location> continueTo(int code);
// Where the status screen's back icon returns: the village or the cave, nowhere from elsewhere.
std::optional<Location> statusReturnsTo(int code);

}  // namespace tv
