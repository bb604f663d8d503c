// The desktop front end: building each screen's window from its control table and painting it
// for the first time, with the pictures already in the cache.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench_game.h"
#include "desktop/desktop.h"
#include "desktop/screen_window.h"

namespace {

void BM_BuildAndPaintWindow(benchmark::State& state) {
  tv::bench::BenchGame game;
  auto it = tv::gameScreens().begin();
  std::advance(it, state.range(0));
  game.app.replaceAll(it->first);
  tv::Screen* screen = game.app.front();
  if (!screen) {
    state.SkipWithError("the screen did not open");
    return;
  }
  state.SetLabel(screen->name());
  tv::desktop::Desktop desktop(game.app);
  for (auto _ : state) {
    tv::desktop::ScreenWindow window(desktop, *screen);
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted);
  }
}
BENCHMARK(BM_BuildAndPaintWindow)
    ->DenseRange(0, static_cast<int>(tv::gameScreens().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
