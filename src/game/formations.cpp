#include "game/formations.h"

#include <stdexcept>
#include <string>

#include "game/location.h"
#include "game/quest_stages.h"

namespace tv {

namespace {

constexpr std::array<Formation, kFormations> kFormationTable = {{
    {{0, 1, 0}, true},    // 0: one slime
    {{1, 1, 1}, true},    // 1: three slimes
    {{2, 0, 2}, true},    // 2: two bloodies
    {{0, 3, 0}, true},    // 3: a will-o'-wisp
    {{3, 3, 3}, true},    // 4: three will-o'-wisps
    {{0, 4, 0}, true},    // 5: a flying sword
    {{0, 5, 0}, true},    // 6: a flying shield
    {{5, 4, 5}, true},    // 7: a sword between two shields
    {{0, 6, 0}, true},    // 8: mercy
    {{6, 0, 6}, true},    // 9: two mercies
    {{0, 7, 0}, true},    // 10: passion
    {{7, 0, 7}, true},    // 11: two passions
    {{0, 8, 0}, true},    // 12: mind
    {{8, 0, 8}, true},    // 13: two minds
    {{6, 7, 8}, true},    // 14: all three apparitions
    {{0, 9, 0}, false},   // 15: the water trial
    {{0, 10, 0}, false},  // 16: the fire trial
    {{0, 11, 0}, false},  // 17: the wind trial
    {{0, 12, 0}, false},  // 18: the earth trial
    {{0, 13, 0}, false},  // 19: the final trial
    {{0, 14, 0}, true},   // 20: a nymph
    {{4, 14, 5}, true},   // 21: a nymph between a sword and a shield
}};

// The formation of each floor for the rolls 1..10.
constexpr int kByFloorAndRoll[6][10] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 3, 3},        {5, 5, 5, 4, 4, 20, 7, 7, 6, 6},
    {8, 8, 8, 10, 10, 12, 12, 10, 21, 21}, {11, 11, 11, 9, 21, 21, 9, 9, 13, 13},
    {9, 9, 9, 11, 11, 11, 14, 14, 13, 13}, {9, 9, 9, 11, 11, 11, 14, 14, 13, 13},
};

// The trial formations by bossId 1..5.
constexpr int kByTrial[] = {15, 16, 17, 18, 19};

}  // namespace

const Formation& formationById(int id) {
  if (id < 0 || id >= kFormations) throw std::out_of_range("no formation " + std::to_string(id));
  return kFormationTable[id];
}

int chooseFormation(const GameState& state, int roll) {
  if (state[slot::location] != locationCode(Location::Cave)) return 0;
  int chosen = 0;
  if (state[slot::floor] >= 1 && state[slot::floor] <= 6)
    chosen = kByFloorAndRoll[state[slot::floor] - 1][roll - 1];
  const int trial = state[slot::bossId];
  if (trial >= stage::kWaterTrial && trial <= stage::kFinalTrial) chosen = kByTrial[trial - 1];
  return chosen;
}

}  // namespace tv
