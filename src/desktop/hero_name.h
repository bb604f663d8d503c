// The hero's name as the windows draw it. The creation screen takes at most eight characters;
// a longer name, kept in an older save, is drawn cut to seven and "…" wherever a caption holds
// it, so that it stays on its line. The captions themselves keep the whole name.
#pragma once

#include <QString>

#include "game/new_hero.h"

namespace tv::desktop {

// `caption` with every whole `heroName` in it cut to fit kNameLength characters.
QString withNameCut(const QString& caption, const QString& heroName);

}  // namespace tv::desktop
