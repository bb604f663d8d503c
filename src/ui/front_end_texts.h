// The game's own words for what a front end refuses before the game can start.
#pragma once

namespace tv {

// A second game started on the save that a running one holds.
inline constexpr const char* kAlreadyRunningText =
    "このフォルダーではすでにゲームが起動しています。";

}  // namespace tv
