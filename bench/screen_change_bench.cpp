// Screen changes as the player sees them, in windows: from the input to the next window painted.
// Village to cave saves the record on the way, in the background as the game does, while the cave's
// window is built (the flush to disk alone is timed beside it, by BM_SaveOnly); continue reads the
// save, a normal one and one near the size limit. Run under a display (QT_QPA_PLATFORM=xcb) for
// real windows, as bench/report.sh does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

#include "bench_game.h"
#include "desktop/background_saves.h"
#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "screens/screen_names.h"

namespace {

// Notes the first paint of any window.
class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  // Runs the event loop until the window of `screen` has been painted.
  void waitForPaint(tv::desktop::Desktop& desktop, const char* screen) {
    for (;;) {
      QWidget* window = desktop.windowOf(screen);
      if (window && painted_.contains(window)) break;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    painted_.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      painted_.insert(static_cast<QWidget*>(watched)->window());
    }
    return false;
  }

 private:
  QSet<QWidget*> painted_;
};

// Opens `screen` in a window on its own and waits until it has been painted.
void openPainted(tv::bench::BenchGame& game, tv::desktop::Desktop& desktop, PaintWatch& watch,
                 const char* screen) {
  game.app.replaceAll(screen);
  desktop.sync();
  watch.waitForPaint(desktop, screen);
}

void BM_VillageToCavePainted(benchmark::State& state) {
  tv::bench::BenchGame game(tv::desktop::savesInBackground);
  tv::desktop::Desktop desktop(game.app);
  PaintWatch watch;
  openPainted(game, desktop, watch, tv::screens::kVillage);
  for (auto _ : state) {
    desktop.click(game.app.front()->id(), "Image7");
    watch.waitForPaint(desktop, tv::screens::kCave);
    state.PauseTiming();
    openPainted(game, desktop, watch, tv::screens::kVillage);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VillageToCavePainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save alone, as the village writes it on the way to the cave: its flush to disk.
void BM_SaveOnly(benchmark::State& state) {
  tv::bench::BenchGame game;
  game.app.replaceAll(tv::screens::kVillage);
  const tv::GameState record = *game.app.front()->record();
  for (auto _ : state) game.save(record);
}
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Continue on the title: the save is read and the village's window painted. 0: a normal save;
// 1: a save near the size limit, its name as long as any save can hold.
void BM_ContinuePainted(benchmark::State& state) {
  tv::bench::BenchGame game;
  tv::GameState record = *tv::loadGame(game.dir);
  record.set(tv::slot::location, 1);
  if (state.range(0) == 1) {
    std::string name;
    // "ア" takes two bytes in the file.
    for (size_t bytes = 0; bytes + 2 <= tv::kLongestName; bytes += 2) name += "ア";
    record.heroName = name;
  }
  game.save(record);
  state.SetLabel(state.range(0) == 1 ? "a save near the size limit" : "a normal save");
  tv::desktop::Desktop desktop(game.app);
  PaintWatch watch;
  openPainted(game, desktop, watch, tv::screens::kTitle);
  for (auto _ : state) {
    desktop.click(game.app.front()->id(), "ボタンcontinue");
    watch.waitForPaint(desktop, tv::screens::kVillage);
    state.PauseTiming();
    openPainted(game, desktop, watch, tv::screens::kTitle);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContinuePainted)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
