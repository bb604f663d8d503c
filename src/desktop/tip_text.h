// A control's tip as its tooltip shows it: a few lines at most, so that a tip holding a very long
// name (an old save's) opens a small tooltip instead of one the height of the screen.
#pragma once

#include <QString>
#include <string_view>

namespace tv::desktop {

inline constexpr int kTipLines = 4;
inline constexpr int kTipLineLength = 40;  // characters

// `tip` with every line longer than kTipLineLength broken into lines of that length, and
// everything after the first kTipLines lines cut, "…" ending the last line kept.
QString tipShown(const QString& tip);
// The same for a tip in UTF-8, of which only the part that can be shown is made Qt text.
QString tipShown(std::string_view tip);

}  // namespace tv::desktop
