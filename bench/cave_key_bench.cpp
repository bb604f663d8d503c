// One key press in the cave: the walking handler, the encounter roll and the new view text.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "screens/screen_names.h"

namespace {

void BM_CaveKeyPress(benchmark::State& state) {
  tv::bench::BenchGame game;  // its draws come out 2: no monster interrupts the walk
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::floor, 1);
  record.set(tv::slot::posX, 2);  // row 8 of floor 1 is open from column 2 to 12
  record.set(tv::slot::posY, 6);
  game.save(record);
  game.app.replaceAll(tv::screens::kCave);
  tv::Screen& cave = *game.app.find(tv::screens::kCave);
  bool right = true;
  for (auto _ : state) {
    game.app.keyDown(cave.id(), right ? 39 : 37, 0);
    right = !right;
  }
  benchmark::DoNotOptimize(cave.find("マップメイン画面")->caption.str().data());
}
BENCHMARK(BM_CaveKeyPress);

}  // namespace
