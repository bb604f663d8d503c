// The battle screen: shows a battle (src/game/battle.h) and hands the player's clicks and drops
// to it. Which buttons are seen follows the battle's phase alone; the screen holds no rule.
#pragma once

#include <string_view>

#include "game/battle.h"
#include "screens/game_screen.h"

namespace tv {

class BattleScreen : public GameScreen {
 public:
  explicit BattleScreen(App& app);

  void load() override;

 private:
  void dropped(std::string_view target, std::string_view source) override;

  // Layout.
  void addBattlefield();
  void addDragArea();
  void addCommandArea();
  void addMessageArea();
  void addHeroPanel();
  void addFlowButtons();
  void addPotionPanel();
  void connectHandlers();

  // The monsters of the formation take their pictures and places.
  void placeMonsters();
  // Brings every control the battle drives up to date with it.
  void present();
  void setCommandsEnabled(bool enabled);
  void setPotionPanelVisible(bool visible);

  // After a victory or a flight: back to the cave or on to the closing screen.
  void leave();
  // After a defeat: to the title, without saving.
  void giveUp();

  Battle battle_;
};

}  // namespace tv
