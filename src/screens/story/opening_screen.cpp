#include "screens/story/opening_screen.h"

#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr const char* kPages[] = {
    "遠い海に浮かぶ孤島に、呪紋師と呼ばれる一族が暮らしている。彼らは精霊の力を借りて、"
    "ものに実体を与える術を操る。島は結界によって外の世界から閉ざされていた。だが、悪に"
    "染まった一族の者がひとり、大陸を支配しようと手を伸ばし、闇の力をまき散らし始めた。",
    "一族はこの敵を名指しし、その死を定めた。この使命を果たせるのは、魔力を武器の形に変える"
    "ことのできる呪紋師の戦士だけである。",
    "呪紋師の戦士の掟。精霊の洞窟に入り、精霊と共に戦う契約を結んだ者だけが、呪紋師の戦士"
    "として認められる。",
    "ここに、敵を倒すため、その試練に挑もうとする一人の若き呪紋師がいる。",
};

constexpr const char* kPictures[] = {"opening_1", "opening_2", "opening_3", "opening_4"};

}  // namespace

OpeningScreen::OpeningScreen(App& app) : PictureBook(app, screens::kOpening) {
  for (int page = 1; page <= 4; ++page) {
    addPage(page, kPictures[page - 1], kPages[page - 1], true, page == 1);
  }
  on(story::kNextButtons[0], [this] { turnPage(1, 2); });
  on(story::kNextButtons[1], [this] { turnPage(2, 3); });
  on(story::kNextButtons[2], [this] { turnPage(3, 4); });
  on(story::kNextButtons[3], [this] { enterVillage(); });
}

void OpeningScreen::enterVillage() {
  app().close(*this);
  app().open(screens::kVillage);
}

}  // namespace tv
