#include "desktop/background_saves.h"

namespace tv::desktop {

std::future<bool> BackgroundSaves::startSave(const GameState& state, const FillerSource& fillers) {
  auto text = formatSaveFile(state, fillers);
  if (!text) return finishedSave(false);
  // The future of std::async waits for the thread when it is destroyed: no save is left half
  // written by the program ending.
  return std::async(std::launch::async, [folder = folder(), text = std::move(*text)] {
    return writeSaveText(folder, text);
  });
}

}  // namespace tv::desktop
