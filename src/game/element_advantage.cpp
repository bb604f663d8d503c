#include "game/element_advantage.h"

namespace tv {

bool beatsInAllOutAttack(std::string_view attack, std::string_view monster) {
  return (attack == "火" && monster == "水") || (attack == "水" && monster == "火") ||
         (attack == "風" && monster == "土") || (attack == "土" && monster == "風");
}

bool beatsInTargetAttack(std::string_view attack, std::string_view monster) {
  return (attack == "体" && monster == "硬") || beatsInAllOutAttack(attack, monster);
}

}  // namespace tv
