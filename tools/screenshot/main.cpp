// talveron-screenshot SCENARIO OUT.png: plays a scenario in real windows and saves a picture
// of the window in front at its end. `make screenshots` runs it under Xvfb.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "desktop/desktop.h"
#include "desktop/fonts.h"
#include "desktop/game_style.h"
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
  void finished() override {
    const tv::Screen* screen = desktop_ ? desktop_->app().front() : nullptr;
    if (auto* window = screen ? desktop_->windowOf(screen->name()) : nullptr) {
      QApplication::processEvents();
      picture = window->grab();
    }
  }

  QPixmap picture;

 private:
  std::unique_ptr<tv::desktop::Desktop> desktop_;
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
