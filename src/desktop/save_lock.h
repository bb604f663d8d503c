// One game per save: the lock a running game holds beside its save file, so that a second copy
// started in the same directory does not play (and overwrite) the same saved game.
//
// The lock is the regular file "tv_data.lock", locked with flock while the game runs and naming
// the game's process and host. The system lets the flock go when a game ends, however it ends, so
// a lock file nobody has locked is stale; one written on another host may belong to a game still
// running there (on a shared folder) and is taken over only when the player says so.
#pragma once

#include <QString>

namespace tv::desktop {

class SaveLock {
 public:
  enum class State {
    Held,           // this game holds the lock
    HeldByAnother,  // another running game holds it
    LeftOnAnother,  // not locked here, but written by a game on another host
    NotALockFile,   // something else has the lock's name: a directory, a pipe, a link, a file
                    // this game may not read and write
    Unavailable,    // no lock file can be made here (read-only, full or removed directory)
  };

  // Takes the lock file in `directory`. Released when the lock is destroyed.
  explicit SaveLock(const QString& directory);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  // The lock file's absolute name, for the boxes.
  QString shownPath() const;
  // The game the lock names while another game holds it or another host left it: its host and
  // process id (empty and 0 when the file names none).
  const QString& holderHost() const { return holderHost_; }
  qint64 holderProcess() const { return holderProcess_; }

  // Makes a lock left on another host this game's own.
  void takeOver();
  // For a game that plays without the lock, before each save: takes the lock if no other game
  // holds it now. False while another game, here or on another host, holds it.
  bool mayWriteSave();

 private:
  State acquire();
  void writeOwnName();
  void release();

  QString path_;  // relative where the directory is: the working directory may have been removed
  int fd_ = -1;   // the locked file, while this game holds it or is asked to take it over
  State state_ = State::Unavailable;
  QString holderHost_;
  qint64 holderProcess_ = 0;
};

}  // namespace tv::desktop
