// One key press in the cave: the walking handler, the encounter roll and the new view text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "screens/registry.h"
#include "screens/screen_names.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace {

class NoDialogs : public tv::Dialogs {
 public:
  void message(const std::string&) override {}
  bool ask(const std::string&) override { return false; }
};

// Never 1, so no monster interrupts the walk.
class QuietRandom : public tv::Random {
 public:
  int roll(int n) override { return n; }
  void reseed() override {}
};

void BM_CaveKeyPress(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("cave_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::floor, 1);
  record.set(tv::posX, 2);  // row 8 of floor 1 is open from column 2 to 12
  record.set(tv::posY, 6);
  tv::SaveGame(dir, record, [](int) { return 1; });

  NoDialogs dialogs;
  QuietRandom random;
  tv::App app(tv::Services{dialogs, random, dir}, tv::gameScreens());
  app.replaceAll(tv::screens::kCave);
  tv::Screen& cave = *app.find(tv::screens::kCave);
  bool right = true;
  for (auto _ : state) {
    app.keyDown(cave, right ? 39 : 37, 0);
    right = !right;
  }
  benchmark::DoNotOptimize(cave.find("マップメイン画面")->caption.data());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CaveKeyPress);

}  // namespace
