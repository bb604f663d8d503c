// Whether the player may write a file, decided from its permission bits and owner the way the
// system decides it, so that the decision can be checked for any player, root included.
#pragma once

#include <sys/types.h>

#include <vector>

namespace tv {

struct Player {
  uid_t user;
  std::vector<gid_t> groups;  // the effective group and every supplementary one
};

// The player running the program.
Player currentPlayer();

// The owner's write bit counts for the owner, the group's for a member of the file's group,
// the others' for everyone else; root may write any file.
bool mayWrite(mode_t mode, uid_t owner, gid_t group, const Player& player);

}  // namespace tv
