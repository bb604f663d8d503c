// The closing screen: two pages; the second stays until the window is closed.
#pragma once

#include "screens/story/picture_book.h"

namespace tv {

class ClosingScreen : public PictureBook {
 public:
  explicit ClosingScreen(App& app);
};

}  // namespace tv
