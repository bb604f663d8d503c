// The whole game without a display, with message boxes and random draws answered from scripts.
// The save is kept in memory; tests of the file itself keep it in a temporary folder of its own,
// or in the working directory by its relative name, as the program does.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "../game/recording_dice.h"
#include "noting_dialogs.h"
#include "screens/registry.h"
#include "state/save_store.h"
#include "ui/app.h"

namespace tv::testing {

class HeadlessGame {
 public:
  enum class Save { InMemory, InFolder, InWorkingDirectory };
  // `screens` must outlive the game.
  explicit HeadlessGame(Save where = Save::InMemory, const ScreenRegistry& screens = gameScreens())
      : dir(where == Save::InFolder ? makeDirectory() : std::filesystem::path()),
        saves(makeSaves(where, dir)),
        dialogs(*saves),
        screens_(screens) {
    restart();
  }
  ~HeadlessGame() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  App& app() { return *app_; }
  const App& app() const { return *app_; }
  // Ends this program and starts a fresh one on the save as it is, with no window open; the
  // scripts and their notes carry on.
  void restart() { app_ = std::make_unique<App>(Services{dialogs, random, saves}, screens_); }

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
    app_->replaceAll(name);
    return front();
  }
  // Saves `record` and opens a screen on it.
  Screen& open(std::string_view name, const GameState& record) {
    save(record);
    return open(name);
  }
  void rolls(std::initializer_list<int> values) {
    for (int value : values) random.queue(value);
  }

  // Input, to the screen in front.
  void click(std::string_view control) { app_->click(front().id(), control); }
  void keys(std::initializer_list<int> keyCodes) {
    for (int code : keyCodes) app_->keyDown(front().id(), code, 0);
  }
  void drop(std::string_view source, std::string_view target) {
    app_->drop(front().id(), target, source);
  }
  void type(std::string_view control, std::string text) {
    app_->setText(front().id(), control, std::move(text));
  }

  // The screen in front and what it shows.
  Screen& front() const {
    if (!app_->front()) throw std::runtime_error("no screen open");
    return *app_->front();
  }
  const Control& control(std::string_view name) const {
    const Control* found = front().find(name);
    if (!found) throw std::runtime_error("no control " + std::string(name));
    return *found;
  }
  std::string caption(std::string_view name) const { return control(name).caption; }
  bool shown(std::string_view name) const { return front().isShown(control(name)); }
  // A value of the record the screen in front holds.
  int slot(int index) const { return (*front().record())[index]; }

  // A hand-off went to `next`: it is in front, or this build does not have it yet.
  bool handedTo(std::string_view next) const {
    if (app_->front()) return app_->front()->name() == next;
    return !app_->unknownScreens().empty() && app_->unknownScreens().back() == next;
  }

  const std::filesystem::path dir;  // empty unless the save is in a folder of its own
  const std::shared_ptr<SaveStore> saves;
  NotingDialogs dialogs;
  RecordingDice random;

 private:
  static std::filesystem::path makeDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "talveron-test.XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
  }
  static std::shared_ptr<SaveStore> makeSaves(Save where, const std::filesystem::path& dir) {
    switch (where) {
      case Save::InFolder:
        return saveFolder(dir);
      case Save::InWorkingDirectory:
        return saveFolder(".");
      case Save::InMemory:
        break;
    }
    return std::make_shared<MemorySaveStore>();
  }

  const ScreenRegistry& screens_;
  std::unique_ptr<App> app_;
};

}  // namespace tv::testing
