// The fixed line-ups of monsters a battle can open with, and how the cave picks one.
#pragma once

#include <array>

#include "state/game_state.h"

namespace tv {

struct Formation {
  // The monster type id standing in positions 1 (left), 2 (middle) and 3 (right); 0 for none.
  std::array<int, 3> types;
  // The five trial battles cannot be fled: their flight icon is hidden.
  bool canFlee;
};

inline constexpr int kFormations = 22;

const Formation& formationById(int id);

// The formation a battle opens with: in the cave by the floor and a roll of 1..10, or by the
// pending trial in bossId; one slime anywhere else.
int chooseFormation(const GameState& state, int roll);

}  // namespace tv
