// The benchmarks run inside a Qt application (offscreen unless a display is chosen), so the
// desktop front end can be measured beside the game layer.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop/fonts.h"
#include "desktop/game_style.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  tv::desktop::installGameFonts();
  tv::desktop::installGameStyle();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
