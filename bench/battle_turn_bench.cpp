// One full battle turn: the normal attack, its target, the monsters' turn and its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "screens/registry.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace {

// Every draw comes out 1: the hero's blow does nothing and every monster attack is dodged, so
// the battle turns forever.
class LowestRolls : public tv::Random {
 public:
  int roll(int) override { return 1; }
  void reseed() override {}
};

class QuietDialogs : public tv::Dialogs {
 public:
  void message(const std::string&) override {}
  bool ask(const std::string&) override { return false; }
};

void BattleTurn(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("talveron_bench_battle_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::hp, 30);
  record.set(tv::maxHp, 30);
  tv::SaveGame(dir, record, [](int) { return 1; });

  LowestRolls random;
  QuietDialogs dialogs;
  tv::App app(tv::Services{dialogs, random, dir}, tv::gameScreens());
  app.replaceAll("戦闘");
  tv::Screen& battle = *app.front();
  for (auto _ : state) {
    app.click(battle, "普通攻撃");
    app.click(battle, "ボタン2");
    app.click(battle, "防御へ");
    app.click(battle, "防御終了");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BattleTurn);

}  // namespace
