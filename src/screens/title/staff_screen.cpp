#include "screens/title/staff_screen.h"

#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

namespace {

// Roles and the team that filled them; the team is credited as a whole.
constexpr const char* kCredits[][2] = {
    {"ゲームデザイン", "TALVERON 開発チーム"}, {"シナリオ", "TALVERON 開発チーム"},
    {"プログラム", "TALVERON 開発チーム"},     {"グラフィック", "TALVERON 開発チーム"},
    {"マップデザイン", "TALVERON 開発チーム"}, {"テストプレイ", "TALVERON 開発チーム"},
};

constexpr auto kRoles = numberedNames<6>(ControlName{"役割"});
constexpr auto kTeams = numberedNames<6>(ControlName{"担当"});
constexpr ControlName kBack{"Image1"};

}  // namespace

StaffScreen::StaffScreen(App& app) : Screen(app, screens::kStaff, screens::kStaff, 8265, 9150) {
  setBackground(theme::kNight);
  add(label(ControlName{"タイトル"}, {600, 480, 7065, 600}, "TALVERON")
          .withFont(theme::kMincho, 24, true)
          .colors(theme::kGold, kNoColor)
          .aligned(Align::Center));
  add(label(ControlName{"スタッフ見出し"}, {600, 1320, 7065, 360}, "ＳＴＡＦＦ")
          .withFont(theme::kMincho, 14, true)
          .colors(theme::kParchment, kNoColor)
          .aligned(Align::Center));
  int top = 1920;
  size_t row = 0;
  for (const auto& [role, who] : kCredits) {
    add(label(kRoles[row], {900, top, 3000, 300}, role)
            .withFont(theme::kMincho, 11)
            .colors(theme::kParchment, kNoColor)
            .aligned(Align::Right));
    add(label(kTeams[row], {4260, top, 3300, 300}, who)
            .withFont(theme::kMincho, 11, true)
            .colors(kWhite, kNoColor));
    top += 480;
    ++row;
  }
  add(label(ControlName{"謝辞見出し"}, {600, 5040, 7065, 360}, "ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ")
          .withFont(theme::kMincho, 14, true)
          .colors(theme::kParchment, kNoColor)
          .aligned(Align::Center));
  add(label(ControlName{"謝辞"}, {900, 5580, 6465, 1500},
            "キャラクターとモンスターの絵、背景、アイコンは、すべてこのゲームのために "
            "TALVERON 開発チームが描き下ろしたものです。遊んでくださったすべての方に感謝します。")
          .withFont(theme::kMincho, 11)
          .colors(kWhite, kNoColor));
  add(picture(kBack, {6420, 8250, 1500, 450}, "page_back").withTip("タイトルに戻る"));
  on(kBack, [this] { backToTitle(); });
}

void StaffScreen::backToTitle() {
  app().close(*this);
  app().open(screens::kTitle);
}

}  // namespace tv
