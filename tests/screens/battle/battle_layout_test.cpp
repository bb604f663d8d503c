#include <gtest/gtest.h>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

GameState inCave(int floorNo) {
  GameState s;
  s.heroName = "アレン";
  s.set(slot::location, 2);
  s.set(slot::floor, floorNo);
  return s;
}

TEST(BattleLayout, ControlsStandAtTheirDesignedPlaces) {
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, inCave(1));
  EXPECT_EQ(battle.front().widthTwips(), 9450);
  EXPECT_EQ(battle.front().heightTwips(), 8280);
  EXPECT_EQ(battle.front().caption(), "戦闘");
  const struct {
    const char* name;
    Rect rect;
  } designed[] = {
      {"ゲームオーバー", {2400, 840, 4500, 4500}},
      {"ボタンキャンセル", {7920, 3600, 1095, 495}},
      {"アイテムキャンセル", {7920, 3600, 1095, 495}},
      {"Shape1", {360, 4200, 6855, 1455}},
      {"Label3", {480, 4320, 6615, 255}},
      {"Label1", {720, 4680, 3135, 180}},
      {"Shape2", {600, 4560, 3375, 975}},
      {"剣", {840, 4920, 495, 495}},
      {"フェイント", {3240, 4920, 495, 495}},
      {"Label2", {4320, 4680, 2535, 255}},
      {"Shape3", {4200, 4560, 2775, 975}},
      {"火", {4440, 4920, 495, 495}},
      {"土", {6240, 4920, 495, 495}},
      {"Label4", {720, 5880, 2175, 255}},
      {"Shape4", {360, 5760, 2775, 975}},
      {"Image1", {720, 6120, 495, 495}},
      {"Image3", {2400, 6120, 495, 495}},
      {"Label5", {3480, 5880, 3735, 255}},
      {"Shape5", {3360, 5760, 3855, 975}},
      {"普通攻撃", {3840, 6120, 495, 495}},
      {"説得", {5640, 6120, 495, 495}},
      {"逃げる", {6240, 6120, 495, 495}},
      {"Label8", {360, 6840, 5175, 1215}},
      {"メッセージ1", {480, 6960, 4935, 255}},
      {"メッセージ4", {480, 7680, 4935, 255}},
      // The 次へ place sits at the foot of the message panel, clear of line 3.
      {"防御へ", {4320, 7680, 1095, 375}},
      {"戦闘終了ボタン2", {4320, 7680, 1095, 375}},
      {"ボタンスキル発動", {4320, 7680, 1095, 375}},
      {"終了", {4320, 7680, 1095, 375}},
      {"Shape9", {5640, 6840, 1575, 975}},
      {"Label6", {5760, 6960, 1320, 180}},
      {"オーバーブレイク", {6120, 7320, 615, 255}},
      {"アイテムシェイプ", {2640, 2040, 3975, 1215}},
      {"アイテムラベル", {2760, 2160, 3735, 255}},
      {"薬A", {2880, 2400, 495, 495}},
      {"魔法薬C", {5880, 2400, 495, 495}},
      // A count of five digits: the label spans its icon's column.
      {"魔法薬Cラベル", {5828, 2880, 600, 255}},
      {"Shape6", {7320, 4320, 1815, 2175}},
      {"顔絵表示9", {7560, 4440, 1305, 1305}},
      {"名前", {7440, 5880, 1545, 255}},
      {"性別", {7800, 6240, 855, 180}},
      {"Shape7", {7320, 6600, 1815, 375}},
      {"レベルlabel", {7680, 6720, 585, 180}},
      {"レベル", {8520, 6720, 90, 180}},
      {"Shape8", {7320, 7080, 1815, 735}},
      // HP and MP have room for five digits each side of the slash.
      {"HPlabel", {7410, 7200, 360, 225}},
      {"最大HP表示", {8490, 7200, 600, 240}},
      {"MPlabel", {7410, 7560, 390, 180}},
      {"スラッシュ2", {8340, 7560, 150, 240}},
  };
  for (const auto& d : designed) EXPECT_EQ(battle.control(d.name).rect, d.rect) << d.name;
  // Name buttons are widened for the longest monster name, on their designed centres.
  for (const char* name :
       {"ボタン1", "ボタン2", "ボタン3", "ボタン説得1", "ボタン説得2", "ボタン説得3"}) {
    const Rect r = battle.control(name).rect;
    EXPECT_EQ(r.top, 3600) << name;
    EXPECT_GE(r.width, 1800) << name;
  }
  EXPECT_EQ(battle.control("ボタン2").rect.left + battle.control("ボタン2").rect.width / 2, 4627);
}

TEST(BattleLayout, APlacedMonsterStandsOnItsBoxAtItsPicturesSize) {
  testing::HeadlessGame battle;
  battle.rolls({9});  // the formation: a flying sword, a nymph and a flying shield
  battle.open(screens::kBattle, inCave(3));
  EXPECT_EQ(battle.control("モンスター画像1").rect, (Rect{1977, 800, 1500, 3000}));
  EXPECT_EQ(battle.control("モンスター画像2").rect, (Rect{4380, 2150, 840, 1650}));
  EXPECT_EQ(battle.control("モンスター画像3").rect, (Rect{6150, 2300, 1500, 1500}));
  EXPECT_EQ(battle.control("モンスター画像1").picture, "monster_sword");
  EXPECT_EQ(battle.control("モンスター画像2").picture, "monster_nymph");
  EXPECT_TRUE(battle.shown("モンスター画像3"));
  EXPECT_FALSE(battle.shown("空飛ぶ剣青"));
}

TEST(BattleLayout, EveryFlowButtonAndThePotionPanelStartHidden) {
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, inCave(1));
  for (const char* name : {"ボタン1",
                           "ボタン2",
                           "ボタン3",
                           "ボタン説得1",
                           "ボタン説得2",
                           "ボタン説得3",
                           "ボタンキャンセル",
                           "アイテムキャンセル",
                           "防御へ",
                           "防御終了",
                           "スキル攻撃",
                           "全体攻撃",
                           "説得終了",
                           "アイテム終了",
                           "逃げ成功",
                           "戦闘終了ボタン",
                           "戦闘終了ボタン2",
                           "ボタンスキル発動",
                           "終了",
                           "アイテムシェイプ",
                           "アイテムラベル",
                           "薬A",
                           "薬Aラベル",
                           "魔法薬C",
                           "魔法薬Cラベル",
                           "ゲームオーバー"}) {
    EXPECT_FALSE(battle.shown(name)) << name;
  }
  EXPECT_EQ(battle.caption("オーバーブレイク"), "0");
}

}  // namespace
}  // namespace tv
