// Every screen of the game, by name.
#pragma once

#include "ui/app.h"

namespace tv {

const ScreenRegistry& gameScreens();

}  // namespace tv
