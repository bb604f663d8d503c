// The credits screen.
#pragma once

#include "ui/screen.h"

namespace tv {

class StaffScreen : public Screen {
 public:
  explicit StaffScreen(App& app);

 private:
  void backToTitle();
};

}  // namespace tv
