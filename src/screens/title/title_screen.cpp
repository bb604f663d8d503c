#include "screens/title/title_screen.h"

#include "game/location.h"
#include "screens/place_screens.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

// The five picture buttons, from top to bottom, and what a screen reader calls each.
struct TitleButton {
  ControlName control;
  const char* picture;
  const char* spoken;
};

constexpr ControlName kNewGame{"ボタンnewgame"};
constexpr ControlName kContinue{"ボタンcontinue"};
constexpr ControlName kStaff{"ボタンstaff"};
constexpr ControlName kAbout{"ボタンabout"};
constexpr ControlName kExit{"ボタンexit"};

constexpr TitleButton kButtons[] = {
    {kNewGame, "button_newgame", "新しいゲーム"},
    {kContinue, "button_continue", "続きから"},
    {kStaff, "button_staff", "スタッフ"},
    {kAbout, "button_about", "バージョン情報"},
    {kExit, "button_exit", "終了"},
};

// The entry that opens the how-to-play page, in the corner beside the year.
constexpr ControlName kHowToPlayEntry{"遊び方"};

}  // namespace

const char* continueScreenFor(int location) {
  const auto place = continueTo(location);
  return place ? screenOf(*place) : nullptr;
}

TitleScreen::TitleScreen(App& app) : Screen(app, screens::kTitle, "TALVERON", 6615, 9240) {
  setBackground(theme::kNight);
  add(picture(ControlName{"タイトル絵"}, {1057, 180, 4500, 4500}, "title_picture"));
  add(label(ControlName{"Label2"}, {600, 4740, 5415, 300}, "第一章　精霊の洞窟")
          .withFont(theme::kMincho, 12, true)
          .colors(theme::kGold, kNoColor)
          .aligned(Align::Center));
  for (int i = 0; i < 5; ++i) {
    const TitleButton& choice = kButtons[i];
    add(picture(choice.control, {1807, 5100 + i * 780, 3000, 750}, choice.picture)
            .spokenAs(choice.spoken));
  }
  add(label(ControlName{"Label1"}, {4200, 9000, 2280, 210}, "２００２製作")
          .withFont(theme::kMincho, 9)
          .colors(theme::kParchment, kNoColor)
          .aligned(Align::Right));
  add(label(kHowToPlayEntry, {240, 8970, 1800, 240}, "遊び方（F1）")
          .withFont(theme::kMincho, 10, true)
          .colors(theme::kGold, kNoColor)
          .spokenAs("遊び方"));

  on(kNewGame, [this] { askForNewGame(); });
  on(kContinue, [this] { continueGame(); });
  on(kStaff, [this] { openCredits(); });
  on(kAbout, [this] { openVersion(); });
  on(kExit, [this] { exitGame(); });
  on(kHowToPlayEntry, [this] { this->app().open(screens::kHowToPlay); });
}

void TitleScreen::setButtonsEnabled(bool enabled) {
  for (const TitleButton& choice : kButtons) setEnabled(choice.control, enabled);
  setEnabled(kHowToPlayEntry, enabled);
}

void TitleScreen::askForNewGame() {
  app().dialogs().ask(
      "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？",
      [this](bool yes) {
        if (!yes) return;
        app().open(screens::kCreate);
        app().close(*this);
      });
}

void TitleScreen::continueGame() {
  app().close(*this);
  if (!loadGame()) return;
  if (const char* next = continueScreenFor(record_[slot::location])) app().open(next);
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
