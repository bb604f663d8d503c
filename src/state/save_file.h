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
// A save is about 1 KB; a file larger than this is refused unread.
inline constexpr size_t kSaveFileLimit = 1 << 20;
// The longest name, in code page 932 bytes, that any save stays within the limit with: the 101
// longest rows ("50,-32768,100" and CR LF) and the name's quotes and CR LF take the rest.
inline constexpr size_t kLongestName = kSaveFileLimit - kSlotCount * 15 - 4;

// Draws a filler number 1..n; the fillers are cosmetic and never come from the game's rolls.
using FillerSource = std::function<int(int n)>;

// The complete file text for a record; nothing when the name cannot be stored or is too long.
std::optional<std::string> formatSaveFile(const GameState& state, const FillerSource& filler);

// Reads a record from file text. Nothing when the text is short or damaged: a field that is
// not an integer, a value outside the 16-bit range, a name without its quotes, longer than
// kLongestName bytes, with bytes that are not code page 932 or with a line break.
std::optional<GameState> parseSaveFile(std::string_view text);

// A name can be stored when it has no double quote or line break and code page 932 gives it
// back unchanged. Returns the first character that cannot be stored, if any.
std::optional<std::string> firstUnstorableCharacter(std::string_view name);

// Reads tv_data in `dir`. Nothing when it is missing, not a plain file, larger than the limit
// (refused before reading), unreadable or damaged; the file is never changed.
std::optional<GameState> loadGame(const std::filesystem::path& dir);

// Writes the whole file to the temporary file tv_data.tmp in the same directory (removing one
// left by a save that was cut short, or an empty directory of that name), flushes it to disk,
// renames it over tv_data and flushes the directory, so a failed save never destroys the
// previous one. Where tv_data is a link, the file it links to is replaced the same way, beside
// itself, and the link stays. A new save gets the umask's mode, a replaced one keeps its read and
// write bits where the file system allows (see modeOfSave). Fails, leaving the save as it was,
// when the name cannot be stored or when tv_data exists and the player may not write it.
bool saveGame(const std::filesystem::path& dir, const GameState& state, const FillerSource& filler);
// Writes a save file's whole text as saveGame writes its own: a save brought in byte for byte.
bool writeSaveText(const std::filesystem::path& dir, const std::string& text);

}  // namespace tv
