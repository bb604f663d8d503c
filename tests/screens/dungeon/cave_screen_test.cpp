// The cave screen as a whole: its layout, and what it writes to the save file as the hero leaves
// it for the battle, the status screen, the village or the end of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../headless_game.h"
#include "game/cave_view.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

class CaveScreenTest : public ::testing::Test {
 protected:
  CaveScreenTest() {
    game_.random.setDefault(2);  // no monster unless a test queues a 1
  }

  // Writes the record and starts a program with the cave open on it.
  void openCave(std::initializer_list<std::pair<int, int>> slots) {
    GameState record;
    record.heroName = "アレン";
    for (const auto& [slot, value] : slots) record.set(slot, value);
    game_.save(record);
    startCave();
  }
  // A fresh program that opens the cave on the save file as it is.
  void startCave() {
    game_.restart();
    game_.open(screens::kCave);
    ASSERT_NE(cave(), nullptr);
  }
  Screen* cave() const { return game_.app().find(screens::kCave); }

  testing::HeadlessGame game_;
};

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// The contrast ratio of two colours, as the web's accessibility guidelines define it.
double contrast(Color a, Color b) {
  const auto luminance = [](Color c) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
      const double v = ((c.rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
      sum += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(CaveScreenTest, WhiteTextReadsOnTheCaveGrey) {
  openCave({{slot::floor, 1}});
  const Color messageBack = cave()->find("メッセージボックス")->back;
  for (const char* name :
       {"洞窟名label", "階数label", "横座標label", "縦座標label", "メッセージ1"}) {
    const Control& text = *cave()->find(name);
    const Color back = text.back.none ? messageBack : text.back;
    EXPECT_EQ(text.fore, kWhite) << name;
    EXPECT_GE(contrast(text.fore, back), 3.0) << name;
  }
}

TEST_F(CaveScreenTest, DesignedLayout) {
  openCave({{slot::floor, 1}});
  EXPECT_EQ(cave()->widthTwips() / kTwipsPerPixel, 451);
  EXPECT_EQ(cave()->heightTwips() / kTwipsPerPixel, 386);
  EXPECT_EQ(cave()->caption(), "精霊の洞窟");
  EXPECT_EQ(cave()->background(), kBlack);
  const std::pair<const char*, Rect> designed[] = {
      {"洞窟名label", {240, 240, 3150, 240}},
      {"マップメイン画面", {240, 600, 3150, 3150}},
      {"階数label", {3600, 240, 975, 255}},
      {"横座標label", {3600, 600, 945, 240}},
      {"縦座標label", {3600, 960, 945, 240}},
      {"Image1", {3600, 1440, 495, 495}},
      {"Label1", {3600, 2040, 810, 180}},
      {"Image2", {3600, 2400, 495, 495}},
      {"Label2", {3600, 3000, 720, 180}},
      {"Shape1", {4680, 240, 1815, 2175}},
      {"顔絵表示1", {4920, 360, 1305, 1305}},
      {"顔絵表示9", {4920, 360, 1305, 1305}},
      {"名前", {4800, 1800, 1545, 255}},
      {"性別", {5160, 2160, 855, 180}},
      {"Shape6", {4680, 2520, 1815, 375}},
      {"レベルlabel", {5040, 2640, 585, 180}},
      {"レベル", {5880, 2640, 90, 180}},
      {"Shape2", {4680, 3000, 1815, 735}},
      // HP and MP have room for five digits each side of the slash.
      {"HPlabel", {4770, 3120, 360, 225}},
      {"現在HP表示", {5100, 3120, 600, 240}},
      {"スラッシュ1", {5700, 3120, 150, 240}},
      {"最大HP表示", {5850, 3120, 600, 240}},
      {"MPlabel", {4770, 3480, 390, 180}},
      {"現在MP表示", {5100, 3480, 600, 240}},
      {"スラッシュ2", {5700, 3480, 150, 240}},
      {"最大MP表示", {5850, 3480, 600, 240}},
      {"メッセージボックス", {240, 3960, 6255, 1455}},
      {"メッセージ1", {360, 4080, 6015, 255}},
      {"メッセージ2", {360, 4320, 6015, 255}},
      {"メッセージ3", {360, 4560, 6015, 255}},
      {"メッセージ4", {360, 4800, 6015, 255}},
      {"ボス戦闘へ", {5280, 4920, 1095, 375}},
      {"メッセージ終了", {5280, 4920, 1095, 375}},
      {"決定ボタン", {5280, 4920, 1095, 375}},
  };
  for (const auto& [name, rect] : designed) {
    ASSERT_NE(cave()->find(name), nullptr) << name;
    EXPECT_EQ(cave()->find(name)->rect, rect) << name;
  }
  // The view: black on grey in the fixed-pitch font, sized to its text.
  const Control& view = *cave()->find("マップメイン画面");
  EXPECT_EQ(view.font, (Font{"ＭＳ 明朝", 30, true}));
  EXPECT_TRUE(view.autoSize);
  EXPECT_EQ(view.fore, kBlack);
  EXPECT_EQ(view.back, Color::rgb24(0x808080));
  EXPECT_EQ(cave()->find("メッセージ1")->font, (Font{"ＭＳ Ｐゴシック", 11.25, true}));
  EXPECT_TRUE(cave()->keyPreview());
}

// The climb out of floor 1 saves the record as it stands before asking, then once more with the
// entrance position, and the village opens. location stays 2 for the village to change.
TEST_F(CaveScreenTest, ClimbingOutOfFloorOneSavesTwiceAndOpensTheVillage) {
  openCave({{slot::floor, 1}, {slot::posX, 0}, {slot::posY, 1}, {slot::gold, 321}});
  game_.dialogs.queueAnswer(true);
  game_.keys({kUp});
  ASSERT_EQ(game_.dialogs.questions,
            std::vector<std::string>{"町に戻る前に内容保存をお勧めします！階段をのぼりますか？"});
  const GameState& first = game_.dialogs.savedAtQuestion[0].value();
  EXPECT_EQ(first[slot::location], 2);
  EXPECT_EQ(first[slot::posY], 1);  // the position is not copied before this save
  EXPECT_EQ(first[slot::gold], 321);

  const GameState second = game_.saved();
  EXPECT_EQ(second[slot::location], 2);
  EXPECT_EQ(second[slot::floor], 1);
  EXPECT_EQ(second[slot::posX], 0);
  EXPECT_EQ(second[slot::posY], 0);
  EXPECT_EQ(second[slot::gold], 321);
  EXPECT_TRUE(game_.handedTo(screens::kVillage));
  EXPECT_EQ(cave(), nullptr);
}

TEST_F(CaveScreenTest, AnsweringNoOnFloorOneStaysInTheCave) {
  openCave({{slot::floor, 1}, {slot::posX, 0}, {slot::posY, 1}});
  game_.dialogs.queueAnswer(false);
  game_.keys({kUp});
  ASSERT_NE(cave(), nullptr);
  EXPECT_TRUE(game_.app().unknownScreens().empty());
  EXPECT_EQ(game_.caption("階数label"), "地下 1 階");
  EXPECT_EQ(game_.saved()[slot::posY], 1);
}

// A record naming floor 0 leaves the cave from the staircase even on No.
TEST_F(CaveScreenTest, AFloorZeroRecordLeavesFromTheStaircaseWhateverTheAnswer) {
  openCave({{slot::floor, 0}, {slot::posX, 0}, {slot::posY, 0}});
  game_.dialogs.queueAnswer(false);
  game_.keys({32});
  EXPECT_EQ(game_.saved()[slot::floor], 1);
  EXPECT_TRUE(game_.handedTo(screens::kVillage));
}

struct Exit {
  const char* what;
  std::initializer_list<std::pair<int, int>> record;
  std::vector<int> rolls;  // queued before the keys
  std::vector<int> keys;
  std::vector<bool> answers;
  const char* control;
  const char* opens;  // nullptr: the program ends
  int floor, posX, posY, bossId;
};

TEST_F(CaveScreenTest, EveryWayOutRecordsTheCaveAndTheCell) {
  const Exit exits[] = {
      {"encounter on floor 1",
       {{slot::floor, 1}, {slot::posX, 0}, {slot::posY, 1}},
       {1},
       {kDown},
       {},
       "決定ボタン",
       screens::kBattle,
       1,
       0,
       2,
       0},
      // The floor saved is the one the hero walked to, not the one the cave loaded.
      {"encounter after the stairs down",
       {{slot::floor, 1}, {slot::posX, 18}, {slot::posY, 0}},
       {2, 1},
       {kRight, kRight, kLeft},
       {true},
       "決定ボタン",
       screens::kBattle,
       2,
       19,
       24,
       0},
      {"water trial",
       {{slot::floor, 2}, {slot::posX, 16}, {slot::posY, 38}},
       {},
       {kRight},
       {},
       "ボス戦闘へ",
       screens::kBattle,
       2,
       17,
       38,
       1},
      // A trial left waiting goes along with a random encounter.
      {"encounter while the water trial waits",
       {{slot::floor, 2}, {slot::posX, 16}, {slot::posY, 38}},
       {1},
       {kRight, kLeft},
       {},
       "決定ボタン",
       screens::kBattle,
       2,
       16,
       38,
       1},
      {"final apparition",
       {{slot::floor, 1}, {slot::posX, 4}, {slot::posY, 4}},
       {},
       {kRight},
       {},
       "ボス戦闘へ",
       screens::kBattle,
       1,
       5,
       4,
       5},
      {"status right after loading",
       {{slot::floor, 3}, {slot::posX, 6}, {slot::posY, 61}},
       {},
       {},
       {},
       "Image1",
       screens::kStatus,
       3,
       6,
       61,
       0},
      // Right after a sealed door opened, the cell in front of it is what is saved.
      {"status in the doorway",
       {{slot::floor, 1}, {slot::posX, 2}, {slot::posY, 4}, {slot::waterTablet, 7}},
       {},
       {kRight},
       {},
       "Image1",
       screens::kStatus,
       1,
       2,
       4,
       0},
      // A bump into the wall west of the hero: his own cell is saved.
      {"save and quit",
       {{slot::floor, 4}, {slot::posX, 3}, {slot::posY, 73}},
       {},
       {kLeft},
       {},
       "Image2",
       nullptr,
       4,
       3,
       73,
       0},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.what);
    openCave(exit.record);
    for (int roll : exit.rolls) game_.random.queue(roll);
    for (bool yes : exit.answers) game_.dialogs.queueAnswer(yes);
    for (int key : exit.keys) game_.keys({key});
    game_.click(exit.control);
    const GameState file = game_.saved();
    EXPECT_EQ(file[slot::location], 2);
    EXPECT_EQ(file[slot::floor], exit.floor);
    EXPECT_EQ(file[slot::posX], exit.posX);
    EXPECT_EQ(file[slot::posY], exit.posY);
    EXPECT_EQ(file[slot::bossId], exit.bossId);
    EXPECT_EQ(cave(), nullptr);
    if (exit.opens) {
      EXPECT_TRUE(game_.handedTo(exit.opens)) << exit.opens;
    } else {
      EXPECT_TRUE(game_.app().ended());
    }
  }
}

// Back from the status screen the hero stands where he left, and the door he came through is
// shut again.
TEST_F(CaveScreenTest, ReturningPutsTheHeroBackOnHisCell) {
  openCave({{slot::floor, 1}, {slot::posX, 5}, {slot::posY, 6}});
  game_.keys({kDown, kDown});
  ASSERT_NE(game_.caption("マップメイン画面"), cave::viewText(cave::CaveGrid::level(), 7, 10));
  game_.click("Image1");
  startCave();
  EXPECT_EQ(game_.caption("マップメイン画面"), cave::viewText(cave::CaveGrid::level(), 7, 10));
  EXPECT_EQ(game_.caption("横座標label"), "X = 5");
  EXPECT_EQ(game_.caption("縦座標label"), "Y = 8");
}

}  // namespace
}  // namespace tv
