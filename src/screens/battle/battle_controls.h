// Names of the battle screen's controls that more than one part of the screen works with.
#pragma once

#include <array>

#include "game/battle.h"
#include "ui/control_name.h"

namespace tv::battle {

inline constexpr ControlName kAttack{"普通攻撃"};
inline constexpr ControlName kCharge{"ためる"};
inline constexpr ControlName kItemCommand{"アイテム"};
inline constexpr ControlName kFlee{"逃げる"};
inline constexpr ControlName kPersuade{"説得"};
// The command pictures besides the nine dragged icons, in the order they are switched.
inline constexpr std::array<ControlName, 5> kCommandPictures = {kAttack, kCharge, kItemCommand,
                                                                kFlee, kPersuade};

// The "次へ" buttons that share one place under the messages, and the step each stands for.
inline constexpr ControlName kToDefence{"防御へ"};
inline constexpr ControlName kDefenceEnd{"防御終了"};
inline constexpr ControlName kSkillAttack{"スキル攻撃"};
inline constexpr ControlName kAllOutAttack{"全体攻撃"};
inline constexpr ControlName kPersuasionEnd{"説得終了"};
inline constexpr ControlName kPotionEnd{"アイテム終了"};
inline constexpr ControlName kFled{"逃げ成功"};
inline constexpr ControlName kVictory{"戦闘終了ボタン"};
inline constexpr ControlName kLeave{"戦闘終了ボタン2"};
struct NextButton {
  ControlName name;
  NextStep step;
};
inline constexpr std::array<NextButton, 9> kNextButtons = {{
    {kToDefence, NextStep::MonstersTurn},
    {kDefenceEnd, NextStep::TurnEnd},
    {kSkillAttack, NextStep::SkillAttack},
    {kAllOutAttack, NextStep::AllOutAttack},
    {kPersuasionEnd, NextStep::PersuasionEnd},
    {kPotionEnd, NextStep::PotionEnd},
    {kFled, NextStep::Fled},
    {kVictory, NextStep::Victory},
    {kLeave, NextStep::Leave},
}};
// Over the 次へ place: the fire button of a complete word, and the way out of a defeat.
inline constexpr ControlName kFireSkill{"ボタンスキル発動"};
inline constexpr ControlName kGiveUp{"終了"};
inline constexpr ControlName kGameOver{"ゲームオーバー"};

inline constexpr auto kMonsterPictures = numberedNames<3>(ControlName{"モンスター画像"});
inline constexpr auto kTargetButtons = numberedNames<3>(ControlName{"ボタン"});
inline constexpr auto kPersuadeButtons = numberedNames<3>(ControlName{"ボタン説得"});
inline constexpr ControlName kCancelChoice{"ボタンキャンセル"};
inline constexpr auto kDropAreas = numberedNames<3>(ControlName{"Image"});
inline constexpr auto kMessageLines = numberedNames<4>(ControlName{"メッセージ"});
inline constexpr ControlName kOverbreak{"オーバーブレイク"};

// The potion panel over the battlefield.
inline constexpr ControlName kPotionPanel{"アイテムシェイプ"};
inline constexpr ControlName kPotionTitle{"アイテムラベル"};
inline constexpr ControlName kPotionCancel{"アイテムキャンセル"};

// The monster positions as laid out (twips): a placed monster stands on the bottom edge of its
// box, centred in it, at its picture's designed size.
inline constexpr int kMonsterBoxLeft[] = {1700, 3800, 5900};
inline constexpr int kMonsterBoxWidth[] = {2055, 2000, 2000};
inline constexpr int kMonsterBoxTop = 1800;
inline constexpr int kMonsterBoxHeight = 2000;

}  // namespace tv::battle
