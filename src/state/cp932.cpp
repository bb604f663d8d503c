#include "state/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace tv::cp932 {

namespace {

// Converts the whole text, or nothing; `converted`, if given, receives how much of the input was
// converted before the conversion stopped.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   size_t* converted = nullptr) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (converted) *converted = in.size() - inLeft;
  if (result == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, size_t* encodable) {
  return convert("CP932", "UTF-8", utf8, encodable);
}

std::optional<std::string> decode(std::string_view bytes) {
  return convert("UTF-8", "CP932", bytes);
}

}  // namespace tv::cp932
