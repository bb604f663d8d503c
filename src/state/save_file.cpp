#include "state/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "state/cp932.h"

namespace tv {

namespace {

// Reads the file's fields one by one: fields are separated by commas or line ends, spaces
// around a field are skipped, and a field in double quotes may hold commas.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  struct Field {
    std::string_view text;
    bool quoted = false;
  };

  std::optional<Field> next() {
    skipBlanks();
    if (pos_ >= text_.size()) return std::nullopt;
    Field field;
    if (text_[pos_] == '"') {
      const size_t close = text_.find('"', pos_ + 1);
      if (close == std::string_view::npos) return std::nullopt;
      field = {text_.substr(pos_ + 1, close - pos_ - 1), true};
      pos_ = close + 1;
      skipBlanks();
      if (pos_ < text_.size() && !isSeparator(text_[pos_])) return std::nullopt;
    } else {
      size_t end = pos_;
      while (end < text_.size() && !isSeparator(text_[end])) ++end;
      size_t last = end;
      while (last > pos_ && isBlank(text_[last - 1])) --last;
      field = {text_.substr(pos_, last - pos_), false};
      pos_ = end;
    }
    skipSeparator();
    return field;
  }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t'; }
  static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }

  void skipSeparator() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',' || text_[pos_] == '\n') {
      ++pos_;
    } else if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

bool isInteger(const FieldReader::Field& field) {
  if (field.quoted) return false;
  std::string_view digits = field.text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// A slot value: an integer inside the 16-bit range.
std::optional<int16_t> parseSlotValue(const FieldReader::Field& field) {
  if (!isInteger(field)) return std::nullopt;
  long long value = 0;
  const char* begin = field.text.data();
  const char* end = begin + field.text.size();
  auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || stop != end || value < kSlotMin || value > kSlotMax) {
    return std::nullopt;
  }
  return static_cast<int16_t>(value);
}

std::filesystem::path savePath(const std::filesystem::path& dir) {
  return dir / kSaveFileName;
}

}  // namespace

std::optional<std::string> formatSaveFile(const GameState& state, const FillerSource& filler) {
  if (firstUnstorableCharacter(state.heroName)) return std::nullopt;
  std::string text;
  for (int i = 0; i < kSlotCount; ++i) {
    const int decoyA = filler(50);
    const int decoyB = filler(100);
    text += std::to_string(decoyA) + ',' + std::to_string(state.values[i]) + ',' +
            std::to_string(decoyB) + "\r\n";
  }
  text += '"' + *cp932::encode(state.heroName) + "\"\r\n";
  return text;
}

std::optional<GameState> parseSaveFile(std::string_view text) {
  FieldReader reader(text);
  GameState state;
  for (int i = 0; i < kSlotCount; ++i) {
    // The fillers may hold any integer; they are thrown away.
    const auto decoyA = reader.next();
    const auto value = reader.next();
    const auto decoyB = reader.next();
    if (!decoyA || !value || !decoyB || !isInteger(*decoyA) || !isInteger(*decoyB)) {
      return std::nullopt;
    }
    const auto slotValue = parseSlotValue(*value);
    if (!slotValue) return std::nullopt;
    state.values[i] = *slotValue;
  }
  const auto nameField = reader.next();
  if (!nameField || !nameField->quoted) return std::nullopt;
  auto name = cp932::decode(nameField->text);
  // A line break between the quotes is a broken name line: such a name could not be saved again.
  if (!name || firstUnstorableCharacter(*name)) return std::nullopt;
  state.heroName = std::move(*name);
  return state;
}

std::optional<std::string> firstUnstorableCharacter(std::string_view name) {
  size_t pos = 0;
  while (pos < name.size()) {
    const auto lead = static_cast<unsigned char>(name[pos]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, name.size() - pos);
    const std::string_view character = name.substr(pos, length);
    if (character == "\"" || character == "\r" || character == "\n") {
      return std::string(character);
    }
    const auto bytes = cp932::encode(character);
    if (!bytes || cp932::decode(*bytes) != character) return std::string(character);
    pos += length;
  }
  return std::nullopt;
}

std::optional<GameState> LoadGame(const std::filesystem::path& dir) {
  // Only a plain file is a save: a directory or a pipe of that name is not.
  std::error_code error;
  if (!std::filesystem::is_regular_file(savePath(dir), error)) return std::nullopt;
  std::ifstream in(savePath(dir), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return parseSaveFile(text);
}

bool SaveGame(const std::filesystem::path& dir, const GameState& state,
              const FillerSource& filler) {
  const auto text = formatSaveFile(state, filler);
  if (!text) return false;
  std::string temporary = (dir / (std::string(kSaveFileName) + ".XXXXXX")).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  bool written = true;
  for (size_t done = 0; written && done < text->size();) {
    const ssize_t n = write(fd, text->data() + done, text->size() - done);
    if (n < 0) {
      if (errno != EINTR) written = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  written = written && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), savePath(dir).c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace tv
