// The save lock's part in starting the game and in every save.
#pragma once

#include <memory>

#include "desktop/message_boxes.h"
#include "desktop/save_lock.h"
#include "state/save_store.h"
#include "ui/dialogs.h"

namespace tv::desktop {

// Whether the game may start with this lock. A box says why not (another game runs in this
// folder, something that is no lock file has the lock's name) or asks whether to take over a
// lock left by a game on another host.
bool mayStart(SaveLock& lock, StartBoxes& boxes);

// The save folder of a game that may be playing without its lock (none could be made when it
// started): before each save it takes the lock if it can, and while another game holds it, that
// game's save is left as it is and a box says why.
class LockedSaves : public SaveStore {
 public:
  LockedSaves(std::shared_ptr<SaveStore> saves, SaveLock& lock)
      : saves_(std::move(saves)), lock_(lock) {}
  // The game's boxes, which say why a save was left out; the game is made after its saves.
  void tellThrough(Dialogs& dialogs) { dialogs_ = &dialogs; }
  std::optional<GameState> load() const override { return saves_->load(); }
  bool save(const GameState& state, const FillerSource& fillers) override;
  std::future<bool> startSave(const GameState& state, const FillerSource& fillers) override;

 private:
  // Takes the lock for a save if it can; false, after the box, while another game holds it.
  bool mayWrite();

  std::shared_ptr<SaveStore> saves_;
  SaveLock& lock_;
  Dialogs* dialogs_ = nullptr;
};

}  // namespace tv::desktop
