// The whole game without a display, in a temporary working directory of its own, with message
// boxes and random draws answered from scripts.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace tv::testing {

class HeadlessGame {
 public:
  HeadlessGame()
      : dir(makeDirectory()), app(Services{dialogs, random, saveFolder(dir)}, gameScreens()) {}
  ~HeadlessGame() { std::filesystem::remove_all(dir); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Writes tv_data holding the record.
  void save(const GameState& state) {
    ASSERT_TRUE(SaveGame(dir, state, [](int n) { return n; }));
  }
  // The record in tv_data; an empty record when there is none.
  GameState saved() const {
    const auto state = LoadGame(dir);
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

  const std::filesystem::path dir;
  scenario::ScriptDialogs dialogs;
  scenario::ScriptRandom random;
  App app;

 private:
  static std::filesystem::path makeDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "talveron-test.XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
  }
};

}  // namespace tv::testing
