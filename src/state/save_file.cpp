#include "state/save_file.h"

#include <algorithm>
#include <charconv>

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

// The length of the UTF-8 character a byte starts; 1 for a byte that starts none.
size_t characterLength(char first) {
  const auto lead = static_cast<unsigned char>(first);
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  return 1;
}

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

// A name as the save holds it, from one encoding: its code page 932 bytes where it can be stored,
// and the length of the name before the first character that cannot (its length where all can).
struct StoredName {
  std::optional<std::string> bytes;
  size_t storable = 0;
};

StoredName storeName(std::string_view name) {
  StoredName stored;
  stored.bytes = cp932::encodeExactly(name, &stored.storable);
  // A quote or a line break would end the name's line (each looked for on its own: a search
  // for one byte runs through the text by the block).
  const size_t breaking = std::min({name.find('"'), name.find('\r'), name.find('\n')});
  if (breaking < stored.storable) {
    stored = {std::nullopt, breaking};
  }
  return stored;
}

}  // namespace

std::optional<std::string> formatSaveFile(const GameState& state, const FillerSource& filler) {
  const auto name = storeName(state.heroName.str()).bytes;
  if (!name || name->size() > kLongestName) return std::nullopt;
  std::string text;
  for (int i = 0; i < kSlotCount; ++i) {
    const int decoyA = filler(50);
    const int decoyB = filler(100);
    text += std::to_string(decoyA) + ',' + std::to_string(state.values[i]) + ',' +
            std::to_string(decoyB) + "\r\n";
  }
  text += '"' + *name + "\"\r\n";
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
  if (!nameField || !nameField->quoted || nameField->text.size() > kLongestName) {
    return std::nullopt;
  }
  // A line break between the quotes is a broken name line: such a name could not be saved again.
  // Nothing else needs checking: every character that code page 932 decodes to encodes back to
  // itself, and no trail byte of a pair is a line break or a quote.
  const std::string_view bytes = nameField->text;
  if (bytes.find('\r') != bytes.npos || bytes.find('\n') != bytes.npos) return std::nullopt;
  auto name = cp932::decode(bytes);
  if (!name) return std::nullopt;
  state.heroName = std::move(*name);
  return state;
}

std::optional<std::string> firstUnstorableCharacter(std::string_view name) {
  const size_t bad = storeName(name).storable;
  if (bad >= name.size()) return std::nullopt;
  return std::string(name.substr(bad, characterLength(name[bad])));
}

}  // namespace tv
