// The hero's name as the windows draw it: cut where it is too long to show whole (see
// HeroNameCut), made Qt text for a label.
#pragma once

#include <QString>
#include <string>

#include "state/shared_text.h"
#include "ui/hero_name_cut.h"

namespace tv::desktop {

class HeroName {
 public:
  explicit HeroName(SharedText name) : cut_(std::move(name)) {}

  struct Drawn {
    QString text;
    bool cut = false;  // a long name in the caption was cut
  };
  // `caption` with every whole name in it cut.
  Drawn drawn(const std::string& caption) const {
    if (std::optional<std::string> shown = cut_.shown(caption)) {
      return {QString::fromStdString(*shown), true};
    }
    return {QString::fromStdString(caption)};
  }

 private:
  HeroNameCut cut_;
};

}  // namespace tv::desktop
