#include "screens/story/picture_book.h"

#include "screens/theme.h"

namespace tv {

PictureBook::PictureBook(App& app, const char* name) : Screen(app, name, name, 6615, 7680) {
  setBackground(theme::kNight);
}

void PictureBook::addPage(int number, const char* asset, const char* text, bool withButton,
                          bool shown) {
  const std::string n = std::to_string(number);
  Control image = picture("Image" + n, {1057, 240, 4500, 4500}, asset);
  Control words = label("Label" + n, {480, 4920, 5655, 1920}, text)
                      .withFont(theme::kMincho, 11)
                      .colors(theme::kParchment, kNoColor)
                      .announcedWhenChanged();
  image.visible = words.visible = shown;
  add(std::move(image));
  add(std::move(words));
  if (withButton) {
    // Each page's 次へ takes the keyboard from the one before.
    Control next =
        picture("next" + n, {4680, 6990, 1500, 450}, "page_next").withTip("次へ").takesLostFocus();
    next.visible = shown;
    add(std::move(next));
  }
}

void PictureBook::turnPage(int from, int to) {
  const std::string f = std::to_string(from);
  const std::string t = std::to_string(to);
  for (const char* part : {"Image", "Label", "next"}) {
    if (find(part + f)) setVisible(part + f, false);
  }
  for (const char* part : {"Image", "Label", "next"}) {
    if (find(part + t)) setVisible(part + t, true);
  }
}

}  // namespace tv
