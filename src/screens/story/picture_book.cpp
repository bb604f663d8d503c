#include "screens/story/picture_book.h"

#include "screens/theme.h"

namespace tv {

PictureBook::PictureBook(App& app, const char* name) : Screen(app, name, name, 6615, 7680) {
  setBackground(theme::kNight);
}

void PictureBook::addPage(int number, const char* asset, const char* text, bool withButton,
                          bool shown) {
  const size_t page = static_cast<size_t>(number - 1);
  Control image = picture(story::kPictures[page], {1057, 240, 4500, 4500}, asset);
  Control words = label(story::kTexts[page], {480, 4920, 5655, 1920}, text)
                      .withFont(theme::kMincho, 11)
                      .colors(theme::kParchment, kNoColor)
                      .announcedWhenChanged();
  image.visible = words.visible = shown;
  add(std::move(image));
  add(std::move(words));
  if (withButton) {
    // Each page's 次へ takes the keyboard from the one before.
    Control next = picture(story::kNextButtons[page], {4680, 6990, 1500, 450}, "page_next")
                       .withTip("次へ")
                       .takesLostFocus();
    next.visible = shown;
    add(std::move(next));
  }
}

void PictureBook::turnPage(int from, int to) {
  for (const auto* part : {&story::kPictures, &story::kTexts, &story::kNextButtons}) {
    const ControlName& hidden = (*part)[static_cast<size_t>(from - 1)];
    if (has(hidden)) setVisible(hidden, false);
  }
  for (const auto* part : {&story::kPictures, &story::kTexts, &story::kNextButtons}) {
    const ControlName& shown = (*part)[static_cast<size_t>(to - 1)];
    if (has(shown)) setVisible(shown, true);
  }
}

}  // namespace tv
