// Which attack element beats which monster element. A beaten monster takes 1.4 times the damage
// of a single-target attack and 1.2 times that of an all-out attack; there is no weakness penalty.
#pragma once

#include <string_view>

namespace tv {

// The body arts (体) break the hard monsters (硬) only in a single-target attack; fire and water
// beat each other, as do wind and earth, in either kind of attack.
bool beatsInTargetAttack(std::string_view attackElement, std::string_view monsterElement);
bool beatsInAllOutAttack(std::string_view attackElement, std::string_view monsterElement);

}  // namespace tv
