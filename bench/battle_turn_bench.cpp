// One full battle turn: the normal attack, its target, the monsters' turn and its end.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "screens/screen_names.h"

namespace {

void BM_BattleTurn(benchmark::State& state) {
  tv::bench::BenchGame game;
  // Every draw comes out 1: the hero's blow does nothing and every monster attack is dodged,
  // so the battle turns forever.
  game.random.setDefault(1);
  tv::GameState record;
  record.heroName = "アレン";
  record.set(tv::slot::hp, 30);
  record.set(tv::slot::maxHp, 30);
  game.save(record);
  game.app.replaceAll(tv::screens::kBattle);
  tv::Screen& battle = *game.app.front();
  for (auto _ : state) {
    game.app.click(battle.id(), "普通攻撃");
    game.app.click(battle.id(), "ボタン2");
    game.app.click(battle.id(), "防御へ");
    game.app.click(battle.id(), "防御終了");
  }
}
BENCHMARK(BM_BattleTurn);

}  // namespace
