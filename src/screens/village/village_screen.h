// The village: home, potion shop and temple inside the screen, and the ways to the status
// screen, the spirit cave and save-and-quit.
#pragma once

#include <string>

#include "screens/game_screen.h"

namespace tv {

class VillageScreen : public GameScreen {
 public:
  explicit VillageScreen(App& app);

  void load() override;

 private:
  void openHome();
  void openShop();
  void openTemple();
  void openStatus();
  void openCave();
  void saveAndQuit();
  void sleep();
  // The temple's 寄付: a prayer if the gold suffices.
  void pray();
  void leaveHouse();
  // A click on 薬A .. 魔法薬C: buys one piece of the shop's item.
  void buy(size_t item);
  // Shows how many pieces of the shop's item the hero holds, under its picture and in its name.
  void showPotionCount(size_t item);

  void enterPlace();
  void leavePlace();
  void showPlace(const ControlName& place, const std::string& message);
  void setShopShown(bool shown);
  void showGold(const char* caption);
};

}  // namespace tv
