// One game per save: the lock a running game holds beside its save file, so that a second copy
// started in the same directory does not play (and overwrite) the same saved game.
#pragma once

#include <QLockFile>
#include <QString>

namespace tv::desktop {

class SaveLock {
 public:
  enum class State {
    Held,           // this game holds the lock
    HeldByAnother,  // another running game holds it
    Unavailable,    // no lock file can be made here (read-only or removed directory)
  };

  // Takes the lock file "tv_data.lock" in `directory`. A lock left by a game that is no longer
  // running, or left unreadable, is taken over. Released when the lock is destroyed.
  explicit SaveLock(const QString& directory);
  State state() const { return state_; }

 private:
  QLockFile file_;
  State state_;
};

}  // namespace tv::desktop
