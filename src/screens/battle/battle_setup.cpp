// Opening the battle: the hero panel, the formation and who appeared.
#include "game/formations.h"
#include "game/monsters.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_screen.h"
#include "screens/monster_looks.h"
#include "ui/app.h"

namespace tv {

void BattleScreen::load() {
  if (!LoadGame()) return;
  showHeroPanel();
  app().random().reseed();
  roll = app().random().roll(10);
  formation = chooseFormation(record_, roll);
  placeFormation();
  showEncounter();
}

void BattleScreen::placeFormation() {
  const Formation& placed = formationById(formation);
  for (int k = 1; k <= 3; ++k) {
    const int type = placed.types[k - 1];
    if (type == 0) continue;
    const MonsterKind& kind = monsterKind(type);
    // The monster takes its template's picture and size, standing on the bottom of its box.
    const Control& look = control(monsterLook(type).templateControl);
    Control& spot = control(battle::kMonsterPictures[k - 1]);
    spot.picture = look.picture;
    spot.rect.width = look.rect.width;
    spot.rect.height = look.rect.height;
    spot.rect.left =
        battle::kMonsterBoxLeft[k - 1] + (battle::kMonsterBoxWidth[k - 1] - look.rect.width) / 2;
    spot.rect.top = battle::kMonsterBoxTop + battle::kMonsterBoxHeight - look.rect.height;
    spot.visible = true;
    monsterAlive(k) = 1;
    monsterType(k) = type;

    monsterName(k) = kind.name;
    monsterAttack(k) = kind.attack;
    monsterDefence(k) = kind.defence;
    monsterAttackName(k) = kind.attackName;
    monsterElement(k) = kind.element;
    monsterHp(k) = kind.hp;
    monsterResistance(k) = kind.resistance;
    monsterExp(k) = kind.exp;
    monsterGold(k) = kind.gold;
  }
  if (!placed.canFlee) setVisible("逃げる", false);
}

void BattleScreen::showEncounter() {
  int line = 1;
  for (int k = 1; k <= 3; ++k) {
    if (monsterAlive(k) == 1) setMessage(line++, monsterName(k) + "が現れた");
  }
  setMessage(line, "どうしますか？");
}

}  // namespace tv
