// The whole game without a display, with message boxes and random draws answered from scripts.
// The save is kept in memory; tests of the file itself keep it in a temporary folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"
#include "ui/app.h"

namespace tv::testing {

class HeadlessGame {
 public:
  enum class Save { InMemory, InFolder };
  explicit HeadlessGame(Save where = Save::InMemory)
      : dir(where == Save::InFolder ? makeDirectory() : std::filesystem::path()),
        saves(where == Save::InFolder ? saveFolder(dir) : std::make_shared<MemorySaveStore>()),
        app(Services{dialogs, random, saves}, gameScreens()) {}
  ~HeadlessGame() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Saves the record as a screen would.
  void save(const GameState& state) {
    ASSERT_TRUE(saves->save(state, [](int n) { return n; }));
  }
  // The record saved; an empty record when there is none.
  GameState saved() const {
    const auto state = saves->load();
    EXPECT_TRUE(state) << "tv_data missing or damaged";
    return state.value_or(GameState{});
  }
  // Opens a screen as a hand-off would.
  Screen& open(std::string_view name) {
    app.replaceAll(name);
    return *app.front();
  }
  void click(std::string_view control) { app.click(app.front()->id(), control); }
  void type(std::string_view control, std::string text) {
    app.setText(app.front()->id(), control, std::move(text));
  }
  // A hand-off went to `next`: it is in front, or this build does not have it yet.
  bool handedTo(std::string_view next) const {
    if (app.front()) return app.front()->name() == next;
    return !app.unknownScreens().empty() && app.unknownScreens().back() == next;
  }

  const std::filesystem::path dir;  // empty while the save is in memory
  scenario::ScriptDialogs dialogs;
  scenario::ScriptRandom random;
  const std::shared_ptr<SaveStore> saves;
  App app;

 private:
  static std::filesystem::path makeDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "talveron-test.XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
  }
};

}  // namespace tv::testing
