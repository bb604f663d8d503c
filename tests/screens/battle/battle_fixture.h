// A battle opened from a prepared save file in a fresh working directory, with scripted rolls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace tv::testing {

// Scripted rolls that also remember how many sides each die had.
class SidesRandom : public scenario::ScriptRandom {
 public:
  int roll(int n) override {
    lastSides = n;
    return ScriptRandom::roll(n);
  }
  int lastSides = 0;
};

class BattleRun {
 public:
  // Writes `record` as tv_data; open() then opens the battle as the cave's hand-off would.
  explicit BattleRun(GameState record) : dir_(freshDirectory()) {
    if (record.heroName.empty()) record.heroName = "アレン";
    const FillerSource fillers = [](int) { return 1; };
    if (!SaveGame(dir_, record, fillers)) throw std::runtime_error("cannot write tv_data");
  }
  ~BattleRun() { std::filesystem::remove_all(dir_); }
  BattleRun(const BattleRun&) = delete;
  BattleRun& operator=(const BattleRun&) = delete;

  // Opens the battle; the first roll picks the formation.
  void open(int formationRoll) {
    rolls({formationRoll});
    app_.replaceAll("戦闘");
  }
  void rolls(std::initializer_list<int> values) {
    for (int v : values) random_.queue(v);
  }
  void click(const std::string& control) { app_.click(screen().id(), control); }
  void drop(const std::string& source, const std::string& area) {
    app_.drop(screen().id(), area, source);
  }
  // Drops three icons on the drop areas 1, 2, 3 and presses the fire button.
  void fire(const std::string& a, const std::string& b, const std::string& c) {
    drop(a, "Image1");
    drop(b, "Image2");
    drop(c, "Image3");
    click("ボタンスキル発動");
  }

  Screen& screen() {
    if (!app_.front()) throw std::runtime_error("no screen open");
    return *app_.front();
  }
  const Control& control(const std::string& name) {
    const Control* found = screen().find(name);
    if (!found) throw std::runtime_error("no control " + name);
    return *found;
  }
  std::string caption(const std::string& name) { return control(name).caption; }
  bool shown(const std::string& name) { return screen().isShown(control(name)); }
  int slot(int index) { return (*screen().record())[index]; }
  int lastSides() const { return random_.lastSides; }
  App& app() { return app_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  static std::filesystem::path freshDirectory() {
    static int made = 0;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("talveron_battle_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  std::filesystem::path dir_;
  scenario::ScriptDialogs dialogs_;
  SidesRandom random_;
  App app_{Services{dialogs_, random_, saveFolder(dir_)}, gameScreens()};
};

}  // namespace tv::testing
