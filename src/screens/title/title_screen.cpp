#include "screens/title/title_screen.h"

#include "game/location.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr const char* kButtons[] = {"ボタンnewgame", "ボタンcontinue", "ボタンstaff", "ボタンabout",
                                    "ボタンexit"};

}  // namespace

const char* continueScreenFor(int location) {
  switch (Location{location}) {
    case Location::NewGame:
    case Location::Village:
      return screens::kVillage;
    case Location::Cave:
      return screens::kCave;
    case Location::Closing:
      return screens::kClosing;
    default:
      return nullptr;
  }
}

TitleScreen::TitleScreen(App& app) : Screen(app, screens::kTitle, "TALVERON", 6615, 9240) {
  setBackground(theme::kNight);
  add(picture("タイトル絵", {1057, 180, 4500, 4500}, "title_picture"));
  add(label("Label2", {600, 4740, 5415, 300}, "第一章　精霊の洞窟")
          .withFont(theme::kMincho, 12, true)
          .colors(theme::kGold, kNoColor)
          .aligned(Align::Center));
  const char* assets[] = {"button_newgame", "button_continue", "button_staff", "button_about",
                          "button_exit"};
  for (int i = 0; i < 5; ++i) {
    add(picture(kButtons[i], {1807, 5100 + i * 780, 3000, 750}, assets[i]));
  }
  add(label("Label1", {4200, 9000, 2280, 210}, "２００２製作")
          .withFont(theme::kMincho, 9)
          .colors(theme::kParchment, kNoColor)
          .aligned(Align::Right));

  on("ボタンnewgame", [this] { askForNewGame(); });
  on("ボタンcontinue", [this] { continueGame(); });
  on("ボタンstaff", [this] { openCredits(); });
  on("ボタンabout", [this] { openVersion(); });
  on("ボタンexit", [this] { exitGame(); });
}

void TitleScreen::setButtonsEnabled(bool enabled) {
  for (const char* name : kButtons) setEnabled(name, enabled);
}

void TitleScreen::askForNewGame() {
  if (!app().dialogs().ask(
          "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？")) {
    return;
  }
  app().open(screens::kCreate);
  app().close(*this);
}

void TitleScreen::continueGame() {
  app().close(*this);
  if (!loadGame()) return;
  if (const char* next = continueScreenFor(record_[location])) app().open(next);
}

void TitleScreen::openCredits() {
  app().open(screens::kStaff);
  app().close(*this);
}

void TitleScreen::openVersion() {
  setButtonsEnabled(false);
  app().open(screens::kVersion);
}

void TitleScreen::exitGame() {
  app().endProgram();
}

}  // namespace tv
