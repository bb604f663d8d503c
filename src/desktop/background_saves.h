// The desktop's save folder: a screen change's save is flushed to disk on a thread of its own
// while the next window is built.
#pragma once

#include <filesystem>
#include <memory>

#include "state/save_store.h"

namespace tv::desktop {

// tv_data in a folder, as FolderSaveStore keeps it; startSave formats the file's text at once
// and writes, flushes and renames it in the background.
class BackgroundSaves : public FolderSaveStore {
 public:
  using FolderSaveStore::FolderSaveStore;
  std::future<bool> startSave(const GameState& state, const FillerSource& fillers) override;
};

inline std::shared_ptr<SaveStore> savesInBackground(std::filesystem::path folder) {
  return std::make_shared<BackgroundSaves>(std::move(folder));
}

}  // namespace tv::desktop
