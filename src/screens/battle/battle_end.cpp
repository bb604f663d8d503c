// The end of the battle: defeat back to the title.
#include "screens/battle/battle_screen.h"
#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::終了_Click() {
  // Nothing is saved: the cave's save from before the battle stands.
  app().close(*this);
  app().open(screens::kTitle);
}

}  // namespace tv
