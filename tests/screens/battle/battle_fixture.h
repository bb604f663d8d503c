// A battle opened from a prepared save, kept in memory, with scripted rolls.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "screens/registry.h"
#include "script_services.h"
#include "state/save_store.h"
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
  explicit BattleRun(GameState record) {
    if (record.heroName.empty()) record.heroName = "アレン";
    const FillerSource fillers = [](int) { return 1; };
    if (!saves_->save(record, fillers)) throw std::runtime_error("cannot write tv_data");
  }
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
  // The record as last saved.
  GameState saved() const {
    auto state = saves_->load();
    if (!state) throw std::runtime_error("no save, or a damaged one");
    return *state;
  }

 private:
  std::shared_ptr<MemorySaveStore> saves_ = std::make_shared<MemorySaveStore>();
  scenario::ScriptDialogs dialogs_;
  SidesRandom random_;
  App app_{Services{dialogs_, random_, saves_}, gameScreens()};
};

}  // namespace tv::testing
