#include "desktop/save_lock.h"

#include <QDir>

#include "state/save_file.h"

namespace tv::desktop {

SaveLock::SaveLock(const QString& directory)
    : file_(QDir(directory).filePath(QString(kSaveFileName) + ".lock")) {
  // A game holds its lock however long it is played: only a lock whose game has ended is stale.
  file_.setStaleLockTime(0);
  bool held = file_.tryLock(0);
  if (!held && file_.error() == QLockFile::LockFailedError) {
    // A lock file that names no game (cut short by a power loss) would never turn stale by
    // itself; Qt removes it only when no running game holds it.
    qint64 pid = 0;
    QString host, application;
    if (!file_.getLockInfo(&pid, &host, &application) && file_.removeStaleLockFile()) {
      held = file_.tryLock(0);
    }
  }
  if (held) {
    state_ = State::Held;
  } else if (file_.error() == QLockFile::LockFailedError) {
    state_ = State::HeldByAnother;
  } else {
    state_ = State::Unavailable;
  }
}

}  // namespace tv::desktop
