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

BenchGame::BenchGame(SavesIn saves)
    : dir(makeDirectory()), app({dialogs, random, saves(dir)}, gameScreens()) {
  random.setDefault(2);
  saveHero();
}

BenchGame::~BenchGame() {
  std::filesystem::remove_all(dir);
}

void BenchGame::saveHero() {
  GameState hero;
  const std::pair<int, int> slots[] = {
      {slot::faceNo, 1},    {slot::strength, 19},   {slot::intellect, 8}, {slot::agility, 6},
      {slot::vitality, 12}, {slot::magic, 8},       {slot::insight, 7},   {slot::spirit, 9},
      {slot::focus, 7},     {slot::charm, 6},       {slot::level, 3},     {slot::exp, 45},
      {slot::expNext, 100}, {slot::weaponPower, 5}, {slot::gold, 340},    {slot::hp, 30},
      {slot::maxHp, 33},    {slot::mp, 20},         {slot::maxMp, 23},    {slot::floor, 1},
      {slot::location, 2},  {slot::potionA, 4},     {slot::fireValue, 7}, {slot::waterValue, 3},
      {slot::windValue, 5}, {slot::earthValue, 4},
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
