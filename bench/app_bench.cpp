// A full screen switch through the application object: the title hands over to the credits
// screen and back (each opening builds a fresh screen).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "screens/registry.h"
#include "script_services.h"

namespace {

void BM_TitleToCreditsAndBack(benchmark::State& state) {
  tv::scenario::ScriptDialogs dialogs;
  tv::scenario::ScriptRandom random;
  tv::App app({dialogs, random, std::filesystem::temp_directory_path()}, tv::gameScreens());
  app.start();
  for (auto _ : state) {
    app.click(*app.front(), "ボタンstaff");
    app.click(*app.front(), "Image1");
  }
  if (app.front()->name() != "タイトル") state.SkipWithError("did not come back to the title");
}
BENCHMARK(BM_TitleToCreditsAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
