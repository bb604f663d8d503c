// How each monster kind looks: the hidden picture on the battle screen that lends the kind its
// image, the image, and its designed size; by type id like the roster.
#pragma once

#include <array>

#include "game/monsters.h"
#include "ui/control_name.h"

namespace tv {

struct MonsterLook {
  ControlName templateControl;
  const char* picture;
  int widthPx;
  int heightPx;
};

inline constexpr std::array<MonsterLook, kMonsterKinds> kMonsterLooks = {{
    // 1: スライム
    {.templateControl = ControlName{"スライム青"},
     .picture = "monster_slime_blue",
     .widthPx = 100,
     .heightPx = 100},
    // 2: ブラッディ
    {.templateControl = ControlName{"スライム赤"},
     .picture = "monster_slime_red",
     .widthPx = 100,
     .heightPx = 100},
    // 3: ウィルオーウィスプ
    {.templateControl = ControlName{"ウィルオーウィスプ"},
     .picture = "monster_wisp",
     .widthPx = 100,
     .heightPx = 100},
    // 4: 空飛ぶ剣
    {.templateControl = ControlName{"空飛ぶ剣青"},
     .picture = "monster_sword",
     .widthPx = 100,
     .heightPx = 200},
    // 5: 空飛ぶ盾
    {.templateControl = ControlName{"空飛ぶ盾銀"},
     .picture = "monster_shield",
     .widthPx = 100,
     .heightPx = 100},
    // 6: 慈悲のあらわれ
    {.templateControl = ControlName{"女僧侶青"},
     .picture = "monster_priestess",
     .widthPx = 80,
     .heightPx = 130},
    // 7: 情熱のあらわれ
    {.templateControl = ControlName{"女戦士赤"},
     .picture = "monster_warrior",
     .widthPx = 90,
     .heightPx = 140},
    // 8: 精神のあらわれ
    {.templateControl = ControlName{"魔女金"},
     .picture = "monster_witch",
     .widthPx = 115,
     .heightPx = 150},
    // 9: 水の試練
    {.templateControl = ControlName{"水の試練"},
     .picture = "monster_trial_water",
     .widthPx = 100,
     .heightPx = 100},
    // 10: 火の試練
    {.templateControl = ControlName{"火の試練"},
     .picture = "monster_trial_fire",
     .widthPx = 100,
     .heightPx = 100},
    // 11: 風の試練
    {.templateControl = ControlName{"風の試練"},
     .picture = "monster_trial_wind",
     .widthPx = 100,
     .heightPx = 100},
    // 12: 土の試練
    {.templateControl = ControlName{"土の試練"},
     .picture = "monster_trial_earth",
     .widthPx = 100,
     .heightPx = 100},
    // 13: 精霊の試練
    {.templateControl = ControlName{"天使白"},
     .picture = "monster_trial_spirit",
     .widthPx = 120,
     .heightPx = 120},
    // 14: ニンフ
    {.templateControl = ControlName{"ニンフ"},
     .picture = "monster_nymph",
     .widthPx = 56,
     .heightPx = 110},
}};

inline const MonsterLook& monsterLook(int typeId) {
  return kMonsterLooks.at(static_cast<size_t>(typeId - 1));
}

}  // namespace tv
