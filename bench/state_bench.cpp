// The save file: writing the record (a full atomic save) and reading it back; its text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "state/save_file.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveAndLoad(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "tv-bench.XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path dir = pattern;
  tv::GameState record;
  for (int i = 0; i < tv::kSlotCount; ++i) record.set(i, i * 7);
  record.heroName = "アレン";
  std::mt19937 engine(1);
  const tv::FillerSource fillers = [&engine](int n) {
    return std::uniform_int_distribution<int>(1, n)(engine);
  };
  for (auto _ : state) {
    if (!tv::saveGame(dir, record, fillers)) state.SkipWithError("save failed");
    auto loaded = tv::loadGame(dir);
    benchmark::DoNotOptimize(loaded);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

// The file's text made and read back: 0, a normal name; 1, a name as long as any save can hold.
void BM_FormatAndParse(benchmark::State& state) {
  tv::GameState record;
  record.heroName = "アレン";
  if (state.range(0) == 1) {
    std::string name;
    // "ア" takes two bytes in the file.
    for (size_t bytes = 0; bytes + 2 <= tv::kLongestName; bytes += 2) name += "ア";
    record.heroName = name;
  }
  state.SetLabel(state.range(0) == 1 ? "the longest name" : "a normal name");
  const tv::FillerSource fillers = [](int n) { return n; };
  for (auto _ : state) {
    auto parsed = tv::parseSaveFile(*tv::formatSaveFile(record, fillers));
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_FormatAndParse)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
