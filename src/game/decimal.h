// Plain decimal text, as every number of the game is written: no spaces, zero fill or plus sign.
#pragma once

#include <string>

namespace tv {

inline std::string decimal(long long value) {
  return std::to_string(value);
}

}  // namespace tv
