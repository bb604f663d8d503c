// Whether the player may write a file, decided from its permission bits and owner the way the
// system decides it, so that the decision can be checked for any player, root included.
#pragma once

#include <sys/stat.h>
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

// The mode a save is written with, given the file it replaces (null when there is none) and the
// mode its new file was created with (the umask's). A regular file's read and write bits are
// kept, never its execute, set-id or sticky bits; the owner's read and write bits are always
// set, so that the player's next save can replace this one.
mode_t modeOfSave(const struct stat* old, mode_t created);

}  // namespace tv
