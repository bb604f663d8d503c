// Reading a stored name in one pass gives what decoding it and checking that it can be stored
// again gives, for every code of code page 932 and for texts of several codes.
#include <gtest/gtest.h>

#include "state/cp932.h"
#include "state/save_file.h"

namespace {

// The reading the one pass replaces: decode the whole text, then check that it can be stored.
std::optional<std::string> decodeThenCheck(std::string_view bytes) {
  auto text = tv::cp932::decode(bytes);
  if (!text || tv::firstUnstorableCharacter(*text)) return std::nullopt;
  return text;
}

TEST(Cp932DecodeStorable, AgreesWithDecodingAndCheckingForEveryCode) {
  for (int first = 0; first < 256; ++first) {
    const std::string single(1, static_cast<char>(first));
    ASSERT_EQ(tv::cp932::decodeStorable(single), decodeThenCheck(single)) << "byte " << first;
    if (tv::cp932::decode(single)) continue;
    for (int second = 0; second < 256; ++second) {
      const std::string code = single + static_cast<char>(second);
      ASSERT_EQ(tv::cp932::decodeStorable(code), decodeThenCheck(code))
          << "bytes " << first << ' ' << second;
    }
  }
}

TEST(Cp932DecodeStorable, ReadsTextsOfSeveralCodes) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"ascii, kana and kanji", *tv::cp932::encode("Ab1 ｱｲ アレン 呪紋師")},
      {"a lead byte cut off at the end", *tv::cp932::encode("アレン") + "\x83"},
      {"a line break inside", *tv::cp932::encode("アレ") + "\r\n" + *tv::cp932::encode("ン")},
      {"a double quote inside", "a\"b"},
      {"a byte that is no code",
       "a\xff"
       "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tv::cp932::decodeStorable(c.bytes), decodeThenCheck(c.bytes)) << c.name;
  }
  EXPECT_EQ(tv::cp932::decodeStorable(*tv::cp932::encode("アレン")), "アレン");
}

}  // namespace
