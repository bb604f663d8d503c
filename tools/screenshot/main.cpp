// talveron-screenshot SCENARIO OUT.png: plays a scenario in real windows and saves a picture
// of the window in front at its end; where the last message box was shown over that window (a
// question the scene answered), the box is drawn over it as the game shows it. `make
// screenshots` runs it under Xvfb.
#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/game_style.h"
#include "desktop/message_boxes.h"
#include "desktop/screen_window.h"
#include "scenario_runner.h"

namespace {

class WindowViewer : public tv::scenario::Viewer {
 public:
  void attach(tv::App* app) override {
    desktop_.reset();
    if (app) desktop_ = std::make_unique<tv::desktop::Desktop>(*app);
  }
  void refresh() override {
    if (!desktop_) return;
    desktop_->sync();
    QApplication::processEvents();
  }
  void boxShown(const std::string& text, bool asked) override {
    const tv::Screen* front = desktop_ ? desktop_->app().front() : nullptr;
    box_ = front ? std::optional<Box>({text, asked, front->id()}) : std::nullopt;
  }
  void finished() override {
    const tv::Screen* screen = desktop_ ? desktop_->app().front() : nullptr;
    auto* window = screen ? desktop_->windowOf(screen->name()) : nullptr;
    if (!window) return;
    // The window in front shows its focus mark once it is active.
    QDeadlineTimer activation(2000);
    while (!window->isActiveWindow() && !activation.hasExpired()) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
    if (!box_ || box_->screen != screen->id()) {
      picture = window->grab();
      return;
    }
    const auto box = tv::desktop::makeBox(box_->text, box_->asked, window);
    box->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QRect both = window->frameGeometry().united(box->frameGeometry());
    picture = window->screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
  }

  QPixmap picture;

 private:
  struct Box {
    std::string text;
    bool asked;
    tv::ScreenId screen;  // the screen in front when it was shown
  };
  std::unique_ptr<tv::desktop::Desktop> desktop_;
  std::optional<Box> box_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: talveron-screenshot SCENARIO OUT.png\n");
    return 2;
  }
  tv::desktop::installGameFonts();
  tv::desktop::installGameStyle();
  // A text box's caret does not blink, so that a focused one is drawn the same in every picture.
  QApplication::setCursorFlashTime(0);
  std::string pattern = (std::filesystem::temp_directory_path() / "tv-shot.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  WindowViewer viewer;
  const auto failure = tv::scenario::runScenarioFile(argv[1], pattern, &viewer);
  int status = 0;
  if (failure) {
    std::fprintf(stderr, "%s\n", failure->c_str());
    status = 1;
  } else if (!viewer.picture.isNull()) {
    if (!viewer.picture.save(QString::fromLocal8Bit(argv[2]))) status = 1;
  } else {
    std::fprintf(stderr, "%s: no window is open at the end\n", argv[1]);
    status = 1;
  }
  std::filesystem::remove_all(pattern);
  return status;
}
