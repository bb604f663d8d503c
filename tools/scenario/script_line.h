// One line of a scenario file split into words; quoted texts keep their spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::scenario {

struct Word {
  std::string text;
  bool quoted = false;
};

// The words of a line, or an error message for a quote that is not closed or a bad escape.
struct SplitLine {
  std::vector<Word> words;
  std::string error;
};

SplitLine splitLine(std::string_view line);

}  // namespace tv::scenario
