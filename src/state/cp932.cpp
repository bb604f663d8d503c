#include "state/cp932.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include "state/cp932_table.h"

namespace tv::cp932 {

namespace {

struct Utf8Character {
  uint32_t value;
  size_t length;  // 0 where the bytes form no well-formed character
};

// The character at the start of `text`, as UTF-8 forms it: no overlong form, no surrogate,
// nothing past U+10FFFF.
Utf8Character readUtf8(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t first = byte(0);
  if (first < 0x80) return {first, 1};
  size_t length = 0;
  uint32_t value = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    value = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    value = first & 0x0F;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    value = first & 0x07;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {0, 0};
    value = value << 6 | (next & 0x3F);
  }
  return {value, length};
}

// Writes a character of the basic plane as UTF-8 at `out`; returns the end of what it wrote.
char* putUtf8(char* out, uint32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | c >> 6);
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | c >> 12);
    *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The UTF-8 of a character of the tables: its bytes and their count, copied out as one word of
// four bytes (the count lands past the character and is written over by the next one).
struct Utf8Code {
  char bytes[3];
  uint8_t length;  // 0 where the code stands for no character
};

Utf8Code utf8Of(uint16_t c) {
  Utf8Code code{};
  if (c != kNoCharacter) code.length = static_cast<uint8_t>(putUtf8(code.bytes, c) - code.bytes);
  return code;
}

// The UTF-8 of every single byte and every pair, made from the tables when first decoding. A row
// of pairs has a column for every byte after the lead byte, those that are no trail byte empty.
struct Utf8Tables {
  Utf8Code singles[256];
  std::vector<std::array<Utf8Code, 256>> pairs;  // by lead byte row, as kPairs
};

const Utf8Tables& utf8Tables() {
  static const Utf8Tables tables = [] {
    Utf8Tables made;
    int rows = 0;
    for (int b = 0; b < 256; ++b) {
      made.singles[b] = utf8Of(kSingleBytes[b]);
      rows = std::max(rows, int{kLeadRows[b]});
    }
    made.pairs.resize(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
      for (int trail = 0; trail < kTrailCount; ++trail) {
        made.pairs[row][kFirstTrail + trail] = utf8Of(kPairs[row][trail]);
      }
    }
    return made;
  }();
  return tables;
}

constexpr uint16_t kNoCode = 0xFFFF;  // no code page 932 code is this (no trail byte is 0xFF)

// The code of every character of the basic plane (kNoCode where it has none), and whether
// decoding that code gives the character back, made from the tables when first encoding: one
// look-up per character.
struct CodeTables {
  std::array<uint16_t, 0x10000> codes;
  std::bitset<0x10000> comesBack;
};

// The character that a code decodes to, or kNoCharacter.
uint16_t characterOf(uint16_t code) {
  if (code <= 0xFF) return kSingleBytes[code];
  const int row = kLeadRows[code >> 8];
  const int trail = (code & 0xFF) - kFirstTrail;
  if (row == 0 || trail < 0 || trail >= kTrailCount) return kNoCharacter;
  return kPairs[row - 1][trail];
}

const CodeTables& codeTables() {
  static const CodeTables tables = [] {
    CodeTables made;
    made.codes.fill(kNoCode);
    for (size_t i = 0; i < kEncodingCount; ++i) {
      const Encoding& e = kEncodings[i];
      made.codes[e.character] = e.code;
      made.comesBack[e.character] = characterOf(e.code) == e.character;
    }
    return made;
  }();
  return tables;
}

// Encodes until the end of the text, or until a character that is not well-formed UTF-8, has no
// code or, where `exactly`, does not come back from its code.
std::optional<std::string> encodeText(std::string_view utf8, bool exactly, size_t* encodable) {
  const CodeTables& tables = codeTables();
  // No character takes more bytes in code page 932 than in UTF-8.
  std::string out(utf8.size(), '\0');
  char* end = out.data();
  size_t done = 0;
  while (done < utf8.size()) {
    const Utf8Character c = readUtf8(utf8.substr(done));
    if (c.length == 0) break;
    if (c.value >= kFirstDropped && c.value <= kLastDropped) {
      // A tag encodes to nothing, so it never comes back.
      if (exactly) break;
    } else {
      // Past the basic plane no other character has a code.
      const uint16_t code = c.value <= 0xFFFF ? tables.codes[c.value] : kNoCode;
      if (code == kNoCode || (exactly && !tables.comesBack[c.value])) break;
      if (code > 0xFF) *end++ = static_cast<char>(code >> 8);
      *end++ = static_cast<char>(code & 0xFF);
    }
    done += c.length;
  }
  if (encodable) *encodable = done;
  if (done < utf8.size()) return std::nullopt;
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, size_t* encodable) {
  return encodeText(utf8, false, encodable);
}

std::optional<std::string> encodeExactly(std::string_view utf8, size_t* kept) {
  return encodeText(utf8, true, kept);
}

std::optional<std::string> decode(std::string_view bytes) {
  // Room for the most that the bytes can give is reserved, untouched until written: a byte or a
  // pair gives at most three bytes of UTF-8 (a half-width katakana gives three for one). The text
  // goes in by the block, through a buffer that holds what kBytesPerBlock bytes (and the trail
  // byte of a pair that ends past them) give, and the fourth byte copied with the last character.
  constexpr size_t kBytesPerBlock = 340;
  char block[3 * (kBytesPerBlock + 1) + 1];
  const Utf8Tables& utf8 = utf8Tables();
  std::string out;
  out.reserve(bytes.size() * 3);
  const auto* next = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto* stop = next + bytes.size();
  while (next != stop) {
    const auto* blockStop = next + std::min(static_cast<size_t>(stop - next), kBytesPerBlock);
    char* end = block;
    while (next < blockStop) {
      const uint8_t b = *next++;
      const Utf8Code* code = &utf8.singles[b];
      if (const int row = kLeadRows[b]; row != 0) {
        if (next == stop) return std::nullopt;
        code = &utf8.pairs[row - 1][*next++];
      }
      const Utf8Code character = *code;
      if (character.length == 0) return std::nullopt;
      std::memcpy(end, &character, sizeof character);
      end += character.length;
    }
    out.append(block, static_cast<size_t>(end - block));
  }
  return out;
}

}  // namespace tv::cp932
