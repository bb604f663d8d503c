// The version screen, opened beside the title, whose buttons it keeps locked while open.
#pragma once

#include "ui/screen.h"

namespace tv {

class VersionScreen : public Screen {
 public:
  explicit VersionScreen(App& app);
  void closeBox() override;

 private:
  void closeVersion();
  // Gives the title its buttons back and brings it to the front.
  void releaseTitle();
};

}  // namespace tv
