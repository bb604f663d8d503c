// Screen switches through the application object: each pair of screens that hand over to each
// other, there and back (save, close, open a fresh screen, load).
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace {

struct Handover {
  const char* from;
  const char* there;  // the control of `from` that opens `to`
  const char* to;
  const char* back;  // the control of `to` that opens `from` again
};

constexpr Handover kHandovers[] = {
    {"タイトル", "ボタンstaff", "スタッフ", "Image1"},
    {"呪紋師の集落", "Image2", "ステータス", "戻るアイコン"},
    {"精霊の洞窟", "Image1", "ステータス", "戻るアイコン"},
    {"ステータス", "アイテムアイコン", "アイテム表示", "戻るアイコン"},
    {"ステータス", "Image2", "精神体", "戻るアイコン"},
    {"ステータス", "Image1", "スキル表示", "戻るアイコン"},
};

void BM_HandOverAndBack(benchmark::State& state) {
  const Handover& handover = kHandovers[state.range(0)];
  tv::bench::BenchGame game;
  game.app.replaceAll(handover.from);
  state.SetLabel(std::string(handover.from) + " <-> " + handover.to);
  for (auto _ : state) {
    game.app.click(game.app.front()->id(), handover.there);
    game.app.click(game.app.front()->id(), handover.back);
  }
  if (!game.app.front() || game.app.front()->name() != handover.from) {
    state.SkipWithError("the hand-over did not come back");
  }
}
BENCHMARK(BM_HandOverAndBack)
    ->DenseRange(0, std::size(kHandovers) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
