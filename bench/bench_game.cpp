#include "bench_game.h"
#include "game/derived_values.h"

#include <stdlib.h>

namespace tv::bench {

namespace {

std::filesystem::path makeDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tv-bench.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
  return pattern;
}

}  // namespace

BenchGame::BenchGame()
    : dir(makeDirectory()), app({dialogs, random, saveFolder(dir)}, gameScreens()) {
  random.setDefault(2);
  saveHero();
}

BenchGame::~BenchGame() {
  std::filesystem::remove_all(dir);
}

void BenchGame::saveHero() {
  GameState hero;
  const std::pair<int, int> slots[] = {
      {faceNo, 1},     {strength, 19}, {intellect, 8}, {agility, 6},     {vitality, 12},
      {magic, 8},      {insight, 7},   {spirit, 9},    {focus, 7},       {charm, 6},
      {level, 3},      {exp, 45},      {expNext, 100}, {weaponPower, 5}, {gold, 340},
      {hp, 30},        {maxHp, 33},    {mp, 20},       {maxMp, 23},      {floor, 1},
      {location, 2},   {potionA, 4},   {fireValue, 7}, {waterValue, 3},  {windValue, 5},
      {earthValue, 4},
  };
  for (const auto& [slot, value] : slots) hero.set(slot, value);
  deriveCombatValues(hero);
  hero.heroName = "アレン";
  save(hero);
}

void BenchGame::save(const GameState& record) {
  saveGame(dir, record, [](int n) { return n; });
}

}  // namespace tv::bench
