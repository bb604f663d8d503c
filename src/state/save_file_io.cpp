// Reading and writing tv_data on disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "state/save_file.h"
#include "state/write_permission.h"

namespace tv {

namespace {

std::filesystem::path savePath(const std::filesystem::path& dir) {
  return dir / kSaveFileName;
}

// The whole file, or nothing when it is not a plain file, is larger than the limit (also if it
// grows while being read) or cannot be read.
std::optional<std::string> readSaveText(const std::filesystem::path& path) {
  // Non-blocking, so that a pipe of that name cannot hold the program up; it is refused below.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> text;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<uintmax_t>(info.st_size) <= kSaveFileLimit) {
    text.emplace();
    text->reserve(static_cast<size_t>(info.st_size));
    char chunk[4096];
    for (;;) {
      const ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || text->size() + static_cast<size_t>(n) > kSaveFileLimit) {
        text.reset();
        break;
      }
      if (n == 0) break;
      text->append(chunk, static_cast<size_t>(n));
    }
  }
  close(fd);
  return text;
}

bool writeAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) return false;
    // Nothing written of a nonempty rest: no progress will follow.
    if (n == 0) return false;
    if (n > 0) done += static_cast<size_t>(n);
  }
  return true;
}

// After a rename the directory's entry is flushed too, so that a power cut cannot bring the
// previous save back. A directory that cannot be flushed does not make the save fail: the new
// save is in place either way.
void flushDirectory(const std::filesystem::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(fsync(fd));
  close(fd);
}

// Where the save is written: tv_data, or the file it links to, so that a link stays a link and
// points at the new save. A link that leads nowhere is replaced like a file.
std::filesystem::path resolvedSavePath(const std::filesystem::path& dir) {
  const std::filesystem::path link = savePath(dir);
  std::error_code error;
  std::filesystem::path target = std::filesystem::canonical(link, error);
  return error ? link : target;
}

}  // namespace

std::optional<GameState> loadGame(const std::filesystem::path& dir) {
  const auto text = readSaveText(savePath(dir));
  if (!text) return std::nullopt;
  return parseSaveFile(*text);
}

bool saveGame(const std::filesystem::path& dir, const GameState& state,
              const FillerSource& filler) {
  const auto text = formatSaveFile(state, filler);
  return text && writeSaveText(dir, *text);
}

bool writeSaveText(const std::filesystem::path& dir, const std::string& text) {
  const std::filesystem::path target = resolvedSavePath(dir);
  struct stat old {};
  const bool replacing = stat(target.c_str(), &old) == 0;
  if (replacing && !mayWrite(old.st_mode, old.st_uid, old.st_gid, currentPlayer())) return false;

  // One fixed temporary name beside the save: a file left there by a save that was cut short (or
  // an empty directory) is removed first, so at most one can ever exist.
  const std::filesystem::path temporary =
      target.parent_path() / (target.filename().string() + ".tmp");
  if (unlink(temporary.c_str()) != 0) rmdir(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = writeAll(fd, text);
  // File systems without modes (FAT, exFAT) refuse the mode, which is no reason to lose the save.
  struct stat created {};
  if (fstat(fd, &created) == 0) {
    static_cast<void>(fchmod(fd, modeOfSave(replacing ? &old : nullptr, created.st_mode)));
  }
  written = written && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  flushDirectory(target.parent_path());
  return true;
}

}  // namespace tv
