#include "screens/title/version_screen.h"

#include "screens/screen_names.h"
#include "screens/theme.h"
#include "screens/title/title_screen.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr ControlName kOk{"Command1"};

}  // namespace

VersionScreen::VersionScreen(App& app)
    : Screen(app, screens::kVersion, "バージョン情報", 4680, 2550) {
  // In the credits' colours and lettering, with the emblem.
  setBackground(theme::kNight);
  add(picture(ControlName{"Image1"}, {3480, 240, 960, 960}, "window_icon"));
  add(label(ControlName{"Label1"}, {240, 180, 3000, 480}, "TALVERON")
          .withFont(theme::kMincho, 20)
          .colors(theme::kGold, kNoColor));
  add(label(ControlName{"Label2"}, {240, 780, 2400, 270}, "バージョン 1.4")
          .withFont(theme::kMincho, 11)
          .colors(theme::kParchment, kNoColor));
  add(label(ControlName{"Label3"}, {240, 1170, 3000, 270}, "TALVERON 開発チーム 製作")
          .withFont(theme::kMincho, 10)
          .colors(kWhite, kNoColor));
  add(label(ControlName{"Label4"}, {240, 1530, 2400, 270}, "２００２年")
          .withFont(theme::kMincho, 10)
          .colors(theme::kParchment, kNoColor));
  add(button(kOk, {3240, 1860, 1215, 465}, "OK").pressedByEnter().pressedByEscape());
  on(kOk, [this] { closeVersion(); });
}

void VersionScreen::closeVersion() {
  app().close(*this);
  releaseTitle();
}

void VersionScreen::closeBox() {
  releaseTitle();
}

void VersionScreen::releaseTitle() {
  if (auto* title = dynamic_cast<TitleScreen*>(app().find(screens::kTitle))) {
    title->setButtonsEnabled(true);
    app().bringToFront(*title);
  }
}

}  // namespace tv
