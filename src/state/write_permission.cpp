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

}  // namespace tv
