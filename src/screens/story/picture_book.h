// A story screen: pages of a picture, a text and a page button, shown one at a time.
#pragma once

#include "ui/screen.h"

namespace tv {

// Page n's picture, text and page button.
namespace story {
inline constexpr auto kPictures = numberedNames<4>(ControlName{"Image"});
inline constexpr auto kTexts = numberedNames<4>(ControlName{"Label"});
inline constexpr auto kNextButtons = numberedNames<4>(ControlName{"next"});
}  // namespace story

class PictureBook : public Screen {
 protected:
  PictureBook(App& app, const char* name);

  // Adds page controls Image<n>, Label<n> and, with a page button, next<n>; hidden unless shown.
  void addPage(int number, const char* asset, const char* text, bool withButton, bool shown);
  // Hides page `from` and shows page `to`.
  void turnPage(int from, int to);
};

}  // namespace tv
