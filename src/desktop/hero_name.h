// The hero's name as the windows draw it. The creation screen takes at most eight characters;
// a longer name, kept in an older save, is drawn cut to seven and "…" wherever a caption holds
// it, so that it stays on its line. The captions themselves keep the whole name, and of a long
// name only the part that is drawn is ever made Qt text.
#pragma once

#include <QString>
#include <string>

#include "game/new_hero.h"
#include "state/shared_text.h"

namespace tv::desktop {

class HeroName {
 public:
  explicit HeroName(SharedText name);

  struct Drawn {
    QString text;
    bool cut = false;  // a long name in the caption was cut
  };
  // `caption` with every whole name in it cut to fit kNameLength characters.
  Drawn drawn(const std::string& caption) const;

 private:
  SharedText name_;  // the record's, shared
  std::string cut_;  // what the name is drawn as; empty when it is drawn whole
};

}  // namespace tv::desktop
