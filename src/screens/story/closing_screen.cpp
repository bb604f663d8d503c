#include "screens/story/closing_screen.h"

#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

ClosingScreen::ClosingScreen(App& app) : PictureBook(app, screens::kClosing) {
  addPage(4, "closing_1",
          "精霊と契約を結び、呪紋師の戦士として認められた若者は、大陸へ向けて船出する。"
          "そこには、数多くの冒険が待ち受けている。",
          true, true);
  addPage(1, "closing_2",
          "このエピソードは、ここでおしまいです。セーブデータは次のエピソードへ引き継がれますので、"
          "大切に保管してください。くわしくはマニュアルをご覧ください。",
          false, false);
  on(story::kNextButtons[3], [this] {
    turnPage(4, 1);
    // The last page has no button: the keys that close it come to the screen.
    setKeyPreview(true);
  });
}

void ClosingScreen::keyDown(int keyCode, int) {
  constexpr int kEnter = 13;
  constexpr int kEscape = 27;
  if (keyCode == kEnter || keyCode == kEscape) app().close(*this);
}

}  // namespace tv
