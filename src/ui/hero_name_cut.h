// The hero's name as the windows draw it. The creation screen takes at most eight characters; a
// longer name, kept in an older save, is drawn cut to seven and "…" wherever a caption holds it,
// so that it stays on its line. The captions themselves keep the whole name.
#pragma once

#include <optional>
#include <string>

#include "state/shared_text.h"

namespace tv {

class HeroNameCut {
 public:
  explicit HeroNameCut(SharedText name);

  // `caption` with every whole name in it cut, or none where it holds no name that is cut.
  std::optional<std::string> shown(const std::string& caption) const;
  // What the name is drawn as; empty when it is drawn whole.
  const std::string& cut() const { return cut_; }

 private:
  SharedText name_;  // the record's, shared
  std::string cut_;
};

}  // namespace tv
