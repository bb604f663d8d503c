#include "desktop/tip_text.h"

#include <QStringList>
#include <algorithm>

namespace tv::desktop {

QString tipShown(const QString& tip) {
  QStringList lines;
  qsizetype at = 0;
  while (at < tip.size() && lines.size() < kTipLines) {
    const qsizetype lineEnd = tip.indexOf('\n', at);
    qsizetype end = std::min(lineEnd < 0 ? tip.size() : lineEnd, at + kTipLineLength);
    // Never between the two halves of a character outside the basic plane.
    if (end < tip.size() && end > at + 1 && tip[end - 1].isHighSurrogate()) --end;
    lines << tip.mid(at, end - at);
    at = end < tip.size() && tip[end] == '\n' ? end + 1 : end;
  }
  if (at >= tip.size()) return lines.join('\n') + (tip.endsWith('\n') ? "\n" : "");
  return lines.join('\n') + "…";
}

QString tipShown(std::string_view tip) {
  // The lines shown, with their line breaks, and one character after them are all that is read;
  // a UTF-8 character takes at most four bytes, and one cut in two at the end lies past them.
  constexpr size_t kBytesRead = 4 * (kTipLines * (kTipLineLength + 1) + 1);
  const size_t bytes = std::min(tip.size(), kBytesRead);
  return tipShown(QString::fromUtf8(tip.data(), static_cast<qsizetype>(bytes)));
}

}  // namespace tv::desktop
