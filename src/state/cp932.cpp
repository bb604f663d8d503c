#include "state/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <mutex>

namespace tv::cp932 {

namespace {

// An open conversion from one encoding to another, closed when it goes.
class Conversion {
 public:
  Conversion(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Conversion() {
    if (valid()) iconv_close(cd_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // The whole text converted, or nothing; `converted`, if given, receives how much of the input
  // was converted before the conversion stopped, and `stop` why it stopped.
  std::optional<std::string> operator()(std::string_view in, size_t* converted = nullptr,
                                        int* stop = nullptr) const {
    if (!valid()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    if (stop) *stop = result == static_cast<size_t>(-1) ? errno : 0;
    if (converted) *converted = in.size() - inLeft;
    if (result == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   size_t* converted = nullptr) {
  return Conversion(to, from)(in, converted);
}

// One code of code page 932 (one byte, or a lead byte and a trail byte) as the table knows it.
struct Code {
  enum Kind : uint8_t { Invalid, Lead, Character } kind = Invalid;
  bool storable = false;  // a character that encodes back to a code that decodes to it
  uint8_t length = 0;
  char utf8[4] = {};
};
using Row = std::array<Code, 256>;

// The codes, asked of iconv a row at a time, the first time a text holds a code of that row: the
// single bytes, then one row of double-byte codes per lead byte.
class CodeTable {
 public:
  const Row& singles() { return row(0); }
  const Row& doubles(unsigned char lead) { return row(lead); }

 private:
  const Row& row(unsigned char lead) {
    std::call_once(built_[lead], [this, lead] { rows_[lead] = buildRow(lead); });
    return *rows_[lead];
  }

  static std::unique_ptr<Row> buildRow(unsigned char lead) {
    const Conversion decode("UTF-8", "CP932");
    const Conversion encode("CP932", "UTF-8");
    auto row = std::make_unique<Row>();
    for (int byte = 0; byte < 256; ++byte) {
      std::string code;
      if (lead != 0) code += static_cast<char>(lead);
      code += static_cast<char>(byte);
      int stop = 0;
      const auto text = decode(code, nullptr, &stop);
      Code& entry = (*row)[byte];
      if (!text) {
        // A single byte that starts a character of two.
        if (lead == 0 && stop == EINVAL) entry.kind = Code::Lead;
        continue;
      }
      if (text->empty() || text->size() > sizeof entry.utf8) continue;
      entry.kind = Code::Character;
      entry.length = static_cast<uint8_t>(text->size());
      text->copy(entry.utf8, text->size());
      const auto back = encode(*text);
      entry.storable = *text != "\"" && *text != "\r" && *text != "\n" && back &&
                       (*back == code || decode(*back) == text);
    }
    return row;
  }

  std::array<std::once_flag, 256> built_;
  std::array<std::unique_ptr<Row>, 256> rows_;
};

CodeTable& codeTable() {
  static CodeTable table;
  return table;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, size_t* encodable) {
  return convert("CP932", "UTF-8", utf8, encodable);
}

std::optional<std::string> decode(std::string_view bytes) {
  return convert("UTF-8", "CP932", bytes);
}

std::optional<std::string> decodeStorable(std::string_view bytes) {
  CodeTable& table = codeTable();
  const Row& singles = table.singles();
  // A code takes at most three bytes of UTF-8 for each of its bytes.
  std::string text(bytes.size() * 3, '\0');
  char* out = text.data();
  const Row* row = nullptr;  // the row of the last lead byte, looked up again only when it changes
  unsigned char rowLead = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const Code* code = &singles[byte];
    if (code->kind == Code::Lead) {
      if (++i == bytes.size()) return std::nullopt;
      if (!row || rowLead != byte) {
        row = &table.doubles(byte);
        rowLead = byte;
      }
      code = &(*row)[static_cast<unsigned char>(bytes[i])];
    }
    if (code->kind != Code::Character || !code->storable) return std::nullopt;
    out = std::copy_n(code->utf8, code->length, out);
  }
  text.resize(static_cast<size_t>(out - text.data()));
  return text;
}

}  // namespace tv::cp932
