#include "desktop/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <optional>

#include "state/save_file.h"
#include "state/write_permission.h"

namespace tv::desktop {

namespace {

// A lock file is a few short lines; more is read of none.
constexpr size_t kLockTextLimit = 1024;
// Lock files removed and made again between opening and locking (by games that end and start)
// are opened again this often before the lock counts as held by another game.
constexpr int kAttempts = 5;

// The lines of a lock file: the process id, the program's name and the host name.
QByteArray lockText() {
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
         QCoreApplication::applicationName().toUtf8() + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n';
}

struct Holder {
  qint64 process = 0;
  QString host;
};

// The game a lock file names; nothing when it names none (empty, cut short, something else).
std::optional<Holder> readHolder(int fd) {
  char text[kLockTextLimit];
  ssize_t n;
  do {
    n = pread(fd, text, sizeof text, 0);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return std::nullopt;
  const QList<QByteArray> lines = QByteArray(text, n).split('\n');
  bool number = false;
  Holder holder;
  holder.process = lines[0].toLongLong(&number);
  if (!number || lines.size() < 3 || lines[2].isEmpty()) return std::nullopt;
  holder.host = QString::fromUtf8(lines[2]);
  return holder;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

SaveLock::SaveLock(const QString& directory)
    : path_(QDir(directory).filePath(QString(kSaveFileName) + ".lock")) {
  state_ = acquire();
}

SaveLock::~SaveLock() {
  release();
}

QString SaveLock::shownPath() const {
  return QFileInfo(path_).absoluteFilePath();
}

SaveLock::State SaveLock::acquire() {
  const QByteArray name = QFile::encodeName(path_);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    struct stat seen {};
    const bool exists = lstat(name.constData(), &seen) == 0;
    // Nothing but a regular file is opened: a pipe or a device could block or answer.
    if (exists && !S_ISREG(seen.st_mode)) return State::NotALockFile;
    // Not through a link, and without waiting, should a pipe take the name meanwhile.
    const int fd =
        open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == ELOOP || errno == EISDIR || (errno == EACCES && exists)) {
        return State::NotALockFile;
      }
      return State::Unavailable;
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      close(fd);
      return State::NotALockFile;
    }
    // A lock file made under a strict umask keeps the owner's read and write bits, as a save
    // does, so that the next game can open it after this one was killed.
    if (!exists) static_cast<void>(fchmod(fd, modeOfSave(nullptr, opened.st_mode)));
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool busy = !locked && errno == EWOULDBLOCK;
    // Read under the lock, or from the game that holds it.
    const std::optional<Holder> holder = readHolder(fd);
    holderHost_ = holder ? holder->host : QString();
    holderProcess_ = holder ? holder->process : 0;
    if (!locked) {
      close(fd);
      return busy ? State::HeldByAnother : State::Unavailable;
    }
    // The game that held the file may have removed it between the opening and the locking, and
    // another game may have made a new one since: a file without a name locks nothing.
    struct stat now {};
    if (stat(name.constData(), &now) != 0 || !sameFile(now, opened)) {
      close(fd);
      continue;
    }
    fd_ = fd;
    if (holder && holder->host != QSysInfo::machineHostName()) return State::LeftOnAnother;
    writeOwnName();
    return State::Held;
  }
  return State::HeldByAnother;
}

void SaveLock::writeOwnName() {
  // Only for the boxes of other games: the flock holds the lock whether or not this is written
  // (on a full disk it is not). A name cut short could read as another host's, so a file that
  // does not hold the whole of it is left empty, naming no game.
  const QByteArray text = lockText();
  if (ftruncate(fd_, 0) != 0) return;
  if (pwrite(fd_, text.constData(), text.size(), 0) != text.size() && ftruncate(fd_, 0) != 0) {
    return;
  }
}

void SaveLock::takeOver() {
  if (state_ != State::LeftOnAnother || fd_ < 0) return;
  writeOwnName();
  state_ = State::Held;
}

bool SaveLock::mayWriteSave() {
  if (state_ != State::Held) {
    release();
    state_ = acquire();
    // Taken over only from the player's answer, at the start.
    if (state_ == State::LeftOnAnother) release();
  }
  return state_ != State::HeldByAnother && state_ != State::LeftOnAnother;
}

void SaveLock::release() {
  if (fd_ < 0) return;
  // This game's own file is removed while still locked, so that no other game locks it on its
  // way out; one left on another host stays as it was.
  const QByteArray name = QFile::encodeName(path_);
  struct stat now {
  }, held{};
  if (state_ == State::Held && stat(name.constData(), &now) == 0 && fstat(fd_, &held) == 0 &&
      sameFile(now, held)) {
    unlink(name.constData());
  }
  close(fd_);
  fd_ = -1;
}

}  // namespace tv::desktop
