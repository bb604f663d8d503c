#include "game/location.h"

namespace tv {

std::optional<Location> continueTo(int code) {
  if (code < locationCode(Location::NewGame) || code > locationCode(Location::Closing)) {
    return std::nullopt;
  }
  return Location{code};
}

std::optional<Location> statusReturnsTo(int code) {
  const Location place{code};
  if (place == Location::Village || place == Location::Cave) return place;
  return std::nullopt;
}

}  // namespace tv
