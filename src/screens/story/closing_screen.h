// The closing screen: two pages; the second stays until the window is closed, or Enter or Escape
// closes it.
#pragma once

#include "screens/story/picture_book.h"

namespace tv {

class ClosingScreen : public PictureBook {
 public:
  explicit ClosingScreen(App& app);
  void keyDown(int keyCode, int shift) override;
};

}  // namespace tv
