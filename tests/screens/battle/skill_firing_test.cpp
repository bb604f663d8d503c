#include <gtest/gtest.h>

#include "../headless_game.h"
#include "game/skill_marks.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

struct SkillCase {
  const char* name;
  const char* word[3];
  int mp;
  int learntSlot;  // 0 for a skill known from the start
  const char* next;
};

const SkillCase kSkills[] = {
    {"剣技・霞", {"フェイント", "盾", "剣"}, 3, 0, "スキル攻撃"},
    {"みだれ斬り", {"剣", "剣", "剣"}, 10, 55, "スキル攻撃"},
    {"みだれ打ち", {"パンチ", "パンチ", "パンチ"}, 7, 56, "スキル攻撃"},
    {"みだれ蹴り", {"キック", "キック", "キック"}, 7, 57, "スキル攻撃"},
    {"掌技・朔夜", {"フェイント", "フェイント", "パンチ"}, 15, 58, "スキル攻撃"},
    {"蹴技・皐月", {"フェイント", "フェイント", "キック"}, 15, 59, "スキル攻撃"},
    {"ファイアーボール", {"火", "火", "パンチ"}, 20, 60, "スキル攻撃"},
    {"アイスジャベリン", {"水", "水", "パンチ"}, 20, 61, "スキル攻撃"},
    {"ウィンドカッター", {"風", "風", "パンチ"}, 20, 62, "スキル攻撃"},
    {"ストーンクラッシュ", {"土", "土", "パンチ"}, 20, 63, "スキル攻撃"},
    {"精霊の鉄槌", {"火", "風", "パンチ"}, 28, 64, "スキル攻撃"},
    {"インペリアルブレード", {"水", "火", "剣"}, 50, 65, "スキル攻撃"},
    {"ミラーヴァルキリー", {"風", "土", "剣"}, 65, 66, "スキル攻撃"},
    {"ドラゴンファング", {"盾", "フェイント", "剣"}, 77, 67, "スキル攻撃"},
    {"フレイムバースト", {"火", "火", "火"}, 60, 68, "全体攻撃"},
    {"アイスレイン", {"水", "水", "水"}, 60, 69, "全体攻撃"},
    {"ドラゴンウィング", {"風", "風", "風"}, 60, 70, "全体攻撃"},
    {"アースシェイク", {"土", "土", "土"}, 60, 71, "全体攻撃"},
    {"精霊の歌", {"土", "水", "盾"}, 15, 0, "防御へ"},
    {"ディメンショングラビティ", {"盾", "盾", "盾"}, 88, 0, "全体攻撃"},
};

// A hero with just `mp` MP, who may hold the learnt mark of the skill, and the unlock mark.
GameState heroWith(int mpLeft, int markedSlot = 0) {
  GameState s;
  s.heroName = "アレン";
  s.set(slot::mp, mpLeft);
  s.set(slot::maxMp, 200);
  s.set(slot::hp, 30);
  s.set(slot::maxHp, 30);
  s.set(slot::finalSkillUnlock, kFinalSkillUnlockMark);
  if (markedSlot) s.set(markedSlot, kLearntMarks[markedSlot - slot::learntSkill]);
  return s;
}

// Drops three icons on the drop areas 1, 2, 3 and presses the fire button.
void fire(testing::HeadlessGame& battle, const char* a, const char* b, const char* c) {
  battle.drop(a, "Image1");
  battle.drop(b, "Image2");
  battle.drop(c, "Image3");
  battle.click("ボタンスキル発動");
}

TEST(SkillFiring, WithoutEnoughMpTheHeroDoesNothing) {
  for (const SkillCase& c : kSkills) {
    testing::HeadlessGame battle;
    battle.rolls({1});  // the formation
    battle.open(screens::kBattle, heroWith(c.mp - 1));
    fire(battle, c.word[0], c.word[1], c.word[2]);
    EXPECT_EQ(battle.caption("メッセージ1"), "アレンは何もできなかった。") << c.name;
    EXPECT_EQ(battle.slot(slot::mp), c.mp - 1) << c.name;
    EXPECT_TRUE(battle.shown("防御へ")) << c.name;
    EXPECT_FALSE(battle.shown(c.next == std::string("防御へ") ? "スキル攻撃" : c.next)) << c.name;
  }
}

TEST(SkillFiring, TheFirstFiringTeachesTheSkillAndSpendsItsMp) {
  for (const SkillCase& c : kSkills) {
    testing::HeadlessGame battle;
    battle.rolls({1});  // the formation
    battle.open(screens::kBattle, heroWith(c.mp));
    fire(battle, c.word[0], c.word[1], c.word[2]);
    const std::string said = std::string("アレンは、") + c.name;
    if (c.learntSlot) {
      EXPECT_EQ(battle.caption("メッセージ1"), said + "を会得した。");
      EXPECT_EQ(battle.caption("メッセージ2"), said + "を試してみた！");
      EXPECT_EQ(battle.slot(c.learntSlot), kLearntMarks[c.learntSlot - slot::learntSkill])
          << c.name;
    } else {
      EXPECT_EQ(battle.caption("メッセージ1"), said + "を放った！");
    }
    EXPECT_EQ(battle.slot(slot::mp), 0) << c.name;
    EXPECT_EQ(battle.caption("現在MP表示"), "0") << c.name;
    EXPECT_TRUE(battle.shown(c.next)) << c.name;
    EXPECT_FALSE(battle.shown("ボタンスキル発動")) << c.name;
    EXPECT_FALSE(battle.control("剣").enabled) << c.name;
  }
}

TEST(SkillFiring, ALearntSkillIsOnlyUnleashed) {
  for (const SkillCase& c : kSkills) {
    if (!c.learntSlot) continue;
    testing::HeadlessGame battle;
    battle.rolls({1});  // the formation
    battle.open(screens::kBattle, heroWith(c.mp, c.learntSlot));
    fire(battle, c.word[0], c.word[1], c.word[2]);
    EXPECT_EQ(battle.caption("メッセージ1"), std::string("アレンは、") + c.name + "を放った！");
    EXPECT_EQ(battle.caption("メッセージ2"), "") << c.name;
  }
}

TEST(SkillFiring, AnotherSkillsMarkDoesNotCountAsLearnt) {
  GameState hero = heroWith(10);
  hero.set(55, kLearntMarks[1]);
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, hero);
  fire(battle, "剣", "剣", "剣");
  EXPECT_EQ(battle.caption("メッセージ1"), "アレンは、みだれ斬りを会得した。");
  EXPECT_EQ(battle.slot(55), kLearntMarks[0]);
}

TEST(SkillFiring, TheLastSkillNeedsTheUnlockMark) {
  GameState hero = heroWith(100);
  hero.set(slot::finalSkillUnlock, 0);
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, hero);
  fire(battle, "盾", "盾", "盾");
  EXPECT_EQ(battle.caption("メッセージ1"), "アレンは何もできなかった。");
  EXPECT_EQ(battle.slot(slot::mp), 100);
  EXPECT_EQ(battle.slot(slot::finalSkillUnlock), 0);
}

TEST(DropAreas, AnotherControlDroppedKeepsTheAreasCode) {
  GameState hero = heroWith(10);
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, hero);
  battle.drop("剣", "Image1");
  battle.drop("普通攻撃", "Image1");
  // The area shows the icon whose code it keeps.
  EXPECT_EQ(battle.control("Image1").picture, "icon_sword");
  battle.drop("剣", "Image2");
  EXPECT_FALSE(battle.shown("ボタンスキル発動"));
  battle.drop("剣", "Image3");
  EXPECT_TRUE(battle.shown("ボタンスキル発動"));
  battle.click("ボタンスキル発動");
  EXPECT_EQ(battle.caption("メッセージ1"), "アレンは、みだれ斬りを会得した。");
}

TEST(DropAreas, OnlyTheNineIconsDragAndOnlyTheThreeAreasTakeDrops) {
  testing::HeadlessGame battle;
  battle.rolls({1});  // the formation
  battle.open(screens::kBattle, heroWith(0));
  for (const Control& c : battle.front().controls()) {
    const bool icon = c.name == "剣" || c.name == "盾" || c.name == "パンチ" ||
                      c.name == "キック" || c.name == "フェイント" || c.name == "火" ||
                      c.name == "水" || c.name == "風" || c.name == "土";
    EXPECT_EQ(c.draggable, icon) << c.name;
    EXPECT_EQ(c.dropTarget, c.name == "Image1" || c.name == "Image2" || c.name == "Image3")
        << c.name;
  }
  battle.drop("火", "メッセージ1");
  EXPECT_EQ(battle.control("メッセージ1").picture, "");
}

}  // namespace
}  // namespace tv
