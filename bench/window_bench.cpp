// The desktop front end: building each screen's window from its control table and painting it
// for the first time, with its pictures already in the cache, and with a new cache (the first
// visit of a session, when the pictures come from the baked resources).
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <optional>

#include "bench_game.h"
#include "desktop/desktop.h"
#include "desktop/screen_window.h"

namespace {

void buildAndPaintWindow(benchmark::State& state, bool newCache) {
  tv::bench::BenchGame game;
  auto it = tv::gameScreens().screens.begin();
  std::advance(it, state.range(0));
  game.app.replaceAll(it->first);
  tv::Screen* screen = game.app.front();
  if (!screen) {
    state.SkipWithError("the screen did not open");
    return;
  }
  state.SetLabel(screen->name());
  std::optional<tv::desktop::Desktop> desktop(std::in_place, game.app);
  // Where the focus starts and what is told as it opens, as the session says once.
  const tv::WindowUpdate opening = tv::Session(game.app).update().windows.back();
  for (auto _ : state) {
    if (newCache) desktop.emplace(game.app);
    tv::desktop::ScreenWindow window(*desktop, *screen, opening);
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted);
  }
}

void BM_BuildAndPaintWindow(benchmark::State& state) {
  buildAndPaintWindow(state, false);
}
void BM_BuildAndPaintWindowNewCache(benchmark::State& state) {
  buildAndPaintWindow(state, true);
}
BENCHMARK(BM_BuildAndPaintWindow)
    ->DenseRange(0, static_cast<int>(tv::gameScreens().screens.size()) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndPaintWindowNewCache)
    ->DenseRange(0, static_cast<int>(tv::gameScreens().screens.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
