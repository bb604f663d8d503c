// The screen that shows each place the record's location names.
#pragma once

#include "game/location.h"
#include "screens/screen_names.h"

namespace tv {

// A new hero's place is the village.
constexpr const char* screenOf(Location place) {
  switch (place) {
    case Location::NewGame:
    case Location::Village:
      return screens::kVillage;
    case Location::Cave:
      return screens::kCave;
    case Location::Closing:
      return screens::kClosing;
  }
  return nullptr;
}

}  // namespace tv
