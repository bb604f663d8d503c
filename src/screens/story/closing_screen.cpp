#include "screens/story/closing_screen.h"

#include "screens/screen_names.h"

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
  on(story::kNextButtons[3], [this] { turnPage(4, 1); });
}

}  // namespace tv
