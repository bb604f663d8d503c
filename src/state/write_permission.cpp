#include "state/write_permission.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tv {

Player currentPlayer() {
  Player player{geteuid(), {getegid()}};
  const int count = getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> more(static_cast<size_t>(count));
    const int got = getgroups(count, more.data());
    if (got > 0) player.groups.insert(player.groups.end(), more.begin(), more.begin() + got);
  }
  return player;
}

bool mayWrite(mode_t mode, uid_t owner, gid_t group, const Player& player) {
  if (player.user == 0) return true;
  if (player.user == owner) return (mode & S_IWUSR) != 0;
  if (std::find(player.groups.begin(), player.groups.end(), group) != player.groups.end()) {
    return (mode & S_IWGRP) != 0;
  }
  return (mode & S_IWOTH) != 0;
}

mode_t modeOfSave(const struct stat* old, mode_t created) {
  constexpr mode_t kReadWrite = 0666;
  constexpr mode_t kOwnReadWrite = S_IRUSR | S_IWUSR;
  const mode_t kept = old && S_ISREG(old->st_mode) ? old->st_mode : created;
  return (kept & kReadWrite) | kOwnReadWrite;
}

}  // namespace tv
