// Names of the battle screen's controls that more than one part of the screen works with.
#pragma once

#include <array>

#include "game/battle.h"

namespace tv::battle {

// The command pictures besides the nine dragged icons, in the order they are switched.
inline constexpr std::array<const char*, 5> kCommandPictures = {"普通攻撃", "ためる", "アイテム",
                                                                "逃げる", "説得"};

// The "次へ" buttons that share one place under the messages, and the step each stands for.
struct NextButton {
  const char* name;
  NextStep step;
};
inline constexpr std::array<NextButton, 9> kNextButtons = {{
    {"防御へ", NextStep::MonstersTurn},
    {"防御終了", NextStep::TurnEnd},
    {"スキル攻撃", NextStep::SkillAttack},
    {"全体攻撃", NextStep::AllOutAttack},
    {"説得終了", NextStep::PersuasionEnd},
    {"アイテム終了", NextStep::PotionEnd},
    {"逃げ成功", NextStep::Fled},
    {"戦闘終了ボタン", NextStep::Victory},
    {"戦闘終了ボタン2", NextStep::Leave},
}};

inline constexpr std::array<const char*, 3> kMonsterPictures = {
    "モンスター画像1", "モンスター画像2", "モンスター画像3"};
inline constexpr std::array<const char*, 3> kTargetButtons = {"ボタン1", "ボタン2", "ボタン3"};
inline constexpr std::array<const char*, 3> kPersuadeButtons = {"ボタン説得1", "ボタン説得2",
                                                                "ボタン説得3"};
inline constexpr std::array<const char*, 3> kDropAreas = {"Image1", "Image2", "Image3"};
inline constexpr std::array<const char*, 4> kMessageLines = {"メッセージ1", "メッセージ2",
                                                             "メッセージ3", "メッセージ4"};

// The monster positions as laid out (twips): a placed monster stands on the bottom edge of its
// box, centred in it, at its picture's designed size.
inline constexpr int kMonsterBoxLeft[] = {1700, 3800, 5900};
inline constexpr int kMonsterBoxWidth[] = {2055, 2000, 2000};
inline constexpr int kMonsterBoxTop = 1800;
inline constexpr int kMonsterBoxHeight = 2000;

}  // namespace tv::battle
