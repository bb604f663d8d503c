// The opening story: four pages, then the village.
#pragma once

#include "screens/story/picture_book.h"

namespace tv {

class OpeningScreen : public PictureBook {
 public:
  explicit OpeningScreen(App& app);

 private:
  void enterVillage();
};

}  // namespace tv
