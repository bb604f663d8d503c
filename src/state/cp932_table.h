// The tables of code page 932 (src/state/cp932_table.cpp, written by tools/cp932_table).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv::cp932 {

// Marks a byte or byte pair that stands for no character.
inline constexpr uint16_t kNoCharacter = 0xFFFF;
// The trail bytes of a pair lie in [kFirstTrail, kFirstTrail + kTrailCount).
inline constexpr int kFirstTrail = 0x40;
inline constexpr int kTrailCount = 0xFD - kFirstTrail;

// The character of each single byte, or kNoCharacter (lead bytes among them).
extern const uint16_t kSingleBytes[256];
// For each lead byte, its row in kPairs plus one; 0 for every other byte.
extern const uint8_t kLeadRows[256];
// The character of each pair, by lead byte row and trail byte, or kNoCharacter.
extern const uint16_t kPairs[][kTrailCount];

// The code of a character: one byte, or a lead byte and a trail byte (lead << 8 | trail).
struct Encoding {
  uint16_t character;
  uint16_t code;
};
// Every character that has a code, in increasing order of character.
extern const Encoding kEncodings[];
extern const size_t kEncodingCount;
// The characters that encode to no byte at all (tags, which only mark a language).
extern const uint32_t kFirstDropped;
extern const uint32_t kLastDropped;

}  // namespace tv::cp932
