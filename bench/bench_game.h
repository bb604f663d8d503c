// A headless game for the benchmarks: a hero in a save file of its own and scripted services.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "ui/app.h"

namespace tv::bench {

class BenchGame {
 public:
  // The save folder kept by `saves` (the headless one, or the desktop's).
  using SavesIn = std::shared_ptr<SaveStore> (*)(std::filesystem::path folder);
  explicit BenchGame(SavesIn saves = saveFolder);
  ~BenchGame();
  // Writes the sample hero (a level-3 hero on floor 1 of the cave) to tv_data.
  void saveHero();
  // Writes this record to tv_data.
  void save(const GameState& record);

  std::filesystem::path dir;
  headless::ScriptDialogs dialogs;
  headless::ScriptRandom random;
  App app;
};

}  // namespace tv::bench
