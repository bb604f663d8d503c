// The save file tv_data: the saved game and the hand-off between screens.
//
// 101 rows "decoyA,value,decoyB" (fillers 1..50 and 1..100, thrown away on loading) and a
// line with the quoted hero name in code page 932, every line ended by CR LF.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace tv {

inline constexpr const char* kSaveFileName = "tv_data";

// Draws a filler number 1..n; the fillers are cosmetic and never come from the game's rolls.
using FillerSource = std::function<int(int n)>;

// The complete file text for a record; nothing when the name cannot be stored.
std::optional<std::string> formatSaveFile(const GameState& state, const FillerSource& filler);

// Reads a record from file text. Nothing when the text is short or damaged: a field that is
// not an integer, a value outside the 16-bit range, a name without its quotes, with bytes that
// are not code page 932 or with a line break.
std::optional<GameState> parseSaveFile(std::string_view text);

// A name can be stored when it has no double quote or line break and code page 932 gives it
// back unchanged. Returns the first character that cannot be stored, if any.
std::optional<std::string> firstUnstorableCharacter(std::string_view name);

std::optional<GameState> LoadGame(const std::filesystem::path& dir);

// Writes the whole file to a temporary file in the same directory, flushes it to disk and
// renames it over tv_data, so a failed save never destroys the previous one.
bool SaveGame(const std::filesystem::path& dir, const GameState& state, const FillerSource& filler);

}  // namespace tv
