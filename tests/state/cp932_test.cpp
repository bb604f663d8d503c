// The game's own code page 932 against the C library's iconv, over every input that matters.
#include "state/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>

namespace tv {
namespace {

// The C library's conversion: the whole text or nothing, and how much of the input it took.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  bool available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> convert(std::string_view in, size_t* converted = nullptr) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    if (converted) *converted = in.size() - inLeft;
    if (result == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

std::string utf8(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    s += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    s += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
          static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return s;
}

class Cp932Test : public testing::Test {
 protected:
  void SetUp() override {
    if (!encoder_.available() || !decoder_.available()) GTEST_SKIP() << "no CP932 in iconv";
  }

  // Encodes `text` both ways and compares the result and where each stopped.
  void expectSameEncoding(const std::string& text) {
    size_t oursTaken = 0;
    size_t theirsTaken = 0;
    const auto ours = cp932::encode(text, &oursTaken);
    const auto theirs = encoder_.convert(text, &theirsTaken);
    ASSERT_EQ(ours, theirs) << testing::PrintToString(text);
    ASSERT_EQ(oursTaken, theirsTaken) << testing::PrintToString(text);
  }

  void expectSameDecoding(const std::string& bytes) {
    ASSERT_EQ(cp932::decode(bytes), decoder_.convert(bytes)) << testing::PrintToString(bytes);
  }

  Iconv encoder_{"CP932", "UTF-8"};
  Iconv decoder_{"UTF-8", "CP932"};
};

TEST_F(Cp932Test, DecodesEverySingleByteAndEveryPairAsIconvDoes) {
  for (int a = 0; a < 256; ++a) {
    expectSameDecoding(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      expectSameDecoding({static_cast<char>(a), static_cast<char>(b)});
    }
  }
}

TEST_F(Cp932Test, DecodesLongerTextsAsIconvDoes) {
  for (const std::string bytes : {"", "\x83\x41\x83\x8C\x83\x93", "a\x81", "\x81\x40\xFC",
                                  "\xB1\x82\xA0\x5C\x7E", "\x87\x40\xED\x40\xFA\x40\xF0\x40"}) {
    expectSameDecoding(bytes);
  }
}

TEST_F(Cp932Test, EncodesEveryCodePointAndStopsWhereIconvStops) {
  for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    expectSameEncoding("a" + utf8(c) + "b");
  }
}

TEST_F(Cp932Test, StopsAtMalformedUtf8WhereIconvStops) {
  for (int a = 0x80; a < 256; ++a) {
    expectSameEncoding("x" + std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      expectSameEncoding("x" + std::string{static_cast<char>(a), static_cast<char>(b)} + "y");
    }
  }
  for (const std::string text : {
           "\xE3\x81",              // cut short
           "\xE3\x81y",             // cut short before the next character
           "\xE0\x80\x80",          // overlong
           "\xED\xA0\x80",          // a surrogate
           "\xF0\x80\x80\x80",      // overlong
           "\xF4\x90\x80\x80",      // past U+10FFFF
           "\xF0\x9F\x98",          // cut short
           "\xE3\x81\x82\xE3\x81",  // a good character, then one cut short
       }) {
    expectSameEncoding("x" + text);
  }
}

TEST_F(Cp932Test, EncodesTextsThatMixKindsAsIconvDoes) {
  for (const std::string text :
       {"", "アレン", "ｱﾚﾝ\\~", "①Ⅰ≒∵￢", "〜－", "\xF3\xA0\x80\x81z", "髙﨑", "名前😀後"}) {
    expectSameEncoding(text);
  }
}

// Exactly: the text of every code point is encoded as encode does where decoding gives it back, and
// stops at the character where it does not.
TEST_F(Cp932Test, EncodesExactlyWhatComesBack) {
  for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = "a" + utf8(c) + "b";
    const auto bytes = cp932::encode(text);
    const bool comesBack = bytes && cp932::decode(*bytes) == text;
    size_t kept = 0;
    ASSERT_EQ(cp932::encodeExactly(text, &kept), comesBack ? bytes : std::nullopt) << c;
    ASSERT_EQ(kept, comesBack ? text.size() : 1) << c;
  }
}

// The edges of the tables: the first and last of each kind of code, the characters that encode to
// a code of another, those past the basic plane, and the tags that encode to nothing.
TEST(Cp932Edges, EncodeAndEncodeExactly) {
  struct Case {
    const char* text;
    std::optional<std::string> encoded;  // by encode
    bool exact;                          // encodeExactly gives the same
  };
  const Case cases[] = {
      {"\x7F", "\x7F", true},               // the last of ASCII
      {"\u0080", std::nullopt, false},      // the first character past it: no code
      {"\uFF61", "\xA1", true},             // the first half-width katakana
      {"\uFF9F", "\xDF", true},             // the last
      {"\u3000", "\x81\x40", true},         // the first pair
      {"\u2460", "\x87\x40", true},         // ① on the NEC row
      {"\u9ED1", "\xFC\x4B", true},         // the last pair
      {"\u2252", "\x81\xE0", true},         // ≒: also on the NEC row, written on row 0x81
      {"\u2170", "\xFA\x40", true},         // ⅰ: on the IBM rows and the NEC-selected ones
      {"\u301C", "\x81\x60", false},        // 〜 comes back as ～
      {"\u00AC", "\x81\xCA", false},        // ¬ comes back as ￢
      {"\u00A5", "\x5C", false},            // ¥ comes back as a backslash
      {"\uFFE5", "\x81\x8F", true},         // ￥
      {"\uFFFF", std::nullopt, false},      // the last of the basic plane
      {"\U00010000", std::nullopt, false},  // the first past it
      {"\U000E0001", "", false},            // a tag: dropped
      {"\U000E007F", "", false},            // the last tag
      {"\U000E0080", std::nullopt, false},  // past the tags
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(cp932::encode(text), c.encoded) << testing::PrintToString(text);
    EXPECT_EQ(cp932::encodeExactly(text), c.exact ? c.encoded : std::nullopt)
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tv
