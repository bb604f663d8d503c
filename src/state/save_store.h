// Where the game keeps its save: the file tv_data in a folder, or memory for tests that need no
// folder. Both go through the one file format.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "state/save_file.h"

namespace tv {

// The result of a save that is over already, as startSave gives it.
inline std::future<bool> finishedSave(bool saved) {
  std::promise<bool> result;
  result.set_value(saved);
  return result.get_future();
}

class SaveStore {
 public:
  virtual ~SaveStore() = default;
  // The saved record; nothing when there is none or it is damaged (it is left as it is).
  virtual std::optional<GameState> load() const = 0;
  // Replaces the save as a whole; false when it could not be written (the old one stays).
  virtual bool save(const GameState& state, const FillerSource& fillers) = 0;
  // Starts replacing the save; the future says whether it landed. A store that can write in the
  // background returns before the file is on disk; this one saves at once.
  virtual std::future<bool> startSave(const GameState& state, const FillerSource& fillers) {
    return finishedSave(save(state, fillers));
  }
};

// tv_data in a folder, read and written as loadGame and saveGame do.
class FolderSaveStore : public SaveStore {
 public:
  explicit FolderSaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<GameState> load() const override { return loadGame(folder_); }
  bool save(const GameState& state, const FillerSource& fillers) override {
    return saveGame(folder_, state, fillers);
  }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The file's text in memory.
class MemorySaveStore : public SaveStore {
 public:
  std::optional<GameState> load() const override {
    return text ? parseSaveFile(*text) : std::nullopt;
  }
  bool save(const GameState& state, const FillerSource& fillers) override {
    auto written = formatSaveFile(state, fillers);
    if (!written) return false;
    text = std::move(written);
    return true;
  }

  std::optional<std::string> text;  // what tv_data would hold; nothing while there is no save
};

inline std::shared_ptr<SaveStore> saveFolder(std::filesystem::path folder) {
  return std::make_shared<FolderSaveStore>(std::move(folder));
}

}  // namespace tv
