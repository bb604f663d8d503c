#include "script_line.h"

namespace tv::scenario {

SplitLine splitLine(std::string_view line) {
  SplitLine result;
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r') {
      ++pos;
      continue;
    }
    Word word;
    if (line[pos] == '"') {
      word.quoted = true;
      ++pos;
      bool closed = false;
      while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word.text += c;
          continue;
        }
        if (pos >= line.size()) break;
        switch (const char escaped = line[pos++]) {
          case '"':
          case '\\':
            word.text += escaped;
            break;
          case 'r':
            word.text += '\r';
            break;
          case 'n':
            word.text += '\n';
            break;
          default:
            result.error = std::string("unknown escape \\") + escaped + " in a quoted text";
            return result;
        }
      }
      if (!closed) {
        result.error = "a quoted text is not closed";
        return result;
      }
    } else {
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '\r') {
        word.text += line[pos++];
      }
    }
    result.words.push_back(std::move(word));
  }
  return result;
}

}  // namespace tv::scenario
