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
  void Image4_Click();
  void Image5_Click();
  void image8_Click();
  void Image2_Click();
  void Image7_Click();
  void Image3_Click();
  void 寝る_Click();
  void 寄付_Click();
  void 戻るアイコン_Click();
  // 薬A_Click .. 魔法薬C_Click: buys one piece of the shop's item.
  void BuyPotion(size_t item);

  void EnterPlace();
  void LeavePlace();
  void ShowPlace(const char* place, const std::string& message);
  void SetShopShown(bool shown);
  void ShowGold(const char* caption);
};

}  // namespace tv
