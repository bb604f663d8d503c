#include "table_pictures.h"

#include "screens/registry.h"
#include "script_services.h"
#include "ui/app.h"

namespace tv::pictures {

std::vector<TablePicture> tablePictures() {
  headless::ScriptDialogs dialogs;
  headless::ScriptRandom random;
  App app({dialogs, random, std::make_shared<MemorySaveStore>()}, gameScreens());
  std::vector<TablePicture> pictures;
  for (const auto& [name, factory] : gameScreens().screens) {
    const auto screen = factory(app);
    for (const Control& control : screen->controls()) {
      if (control.kind != ControlKind::Picture || control.picture.empty()) continue;
      pictures.push_back(
          {QString::fromStdString(control.picture),
           QSize(control.rect.width / kTwipsPerPixel, control.rect.height / kTwipsPerPixel),
           name + " " + control.name});
    }
  }
  return pictures;
}

}  // namespace tv::pictures
