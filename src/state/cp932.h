// Conversion between UTF-8 and code page 932 (Windows-31J), the save file's text encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv::cp932 {

// The code page 932 bytes of a UTF-8 text, or nothing if a character has no code; then
// `encodable`, if given, receives the length of the text before that character.
std::optional<std::string> encode(std::string_view utf8, size_t* encodable = nullptr);
// As encode, but a character whose code decodes to another one (〜 comes back as ～), or that
// encodes to nothing, stops it too: the bytes of a text that decoding gives back unchanged.
std::optional<std::string> encodeExactly(std::string_view utf8, size_t* kept = nullptr);
// The UTF-8 text of code page 932 bytes, or nothing if the bytes are not valid.
std::optional<std::string> decode(std::string_view bytes);

}  // namespace tv::cp932
