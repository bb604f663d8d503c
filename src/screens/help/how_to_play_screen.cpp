#include "screens/help/how_to_play_screen.h"

#include <string>

#include "game/cave_map.h"
#include "game/decimal.h"
#include "game/skills.h"
#include "screens/ability_icons.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "ui/app.h"

namespace tv {

const HowToPlayTopic kHowToPlayTopics[6] = {
    {ControlName{"操作"}, "操作の説明"},
    {ControlName{"戦闘"}, "戦闘の説明"},
    {ControlName{"スキル"}, "スキル表示の説明"},
    {ControlName{"説得"}, "説得の説明"},
    {ControlName{"薬"}, "薬の説明"},
    {ControlName{"洞窟"}, "洞窟の記号の説明"},
};

namespace {

using namespace how_to_play;

constexpr int px(int pixels) {
  return pixels * kTwipsPerPixel;
}

constexpr Rect kTabFirst = {px(24), px(56), px(84), px(30)};
constexpr int kTabStep = px(92);
constexpr int kIconSize = px(50);

constexpr const char* kControls =
    "マウス：絵やボタンをクリックします。戦闘ではアイコンをドロップエリアへドラッグします。\n\n"
    "キーボード：Tab と Shift+Tab で選ぶ場所を移します（金色の枠が目印です）。Space か Enter "
    "でクリックと同じことをします。質問の選択肢はカーソルキーで選びます。\n\n"
    "戦闘：Space か Enter でアイコンを持ち、1・2・3 のキーでそのドロップエリアへ置きます。"
    "Escape で元に戻します。\n\n"
    "洞窟：カーソルキーで１マスずつ歩きます。\n\n"
    "メッセージ：Enter で「はい」、Escape で「いいえ」です。\n\n"
    "F1：どの画面でもこの遊び方を開きます。";

constexpr const char* kBattle =
    "特殊コマンドエリアのアイコンで戦います。普通攻撃、ためる（次の攻撃のためにオーバーブレイク"
    "をためる）、アイテム（薬を飲む）、説得、逃げる。\n\n"
    "スキルは、スキルコマンドとエレメントのアイコンから三つを、ユーザードロップエリアの左から"
    "順にドラッグして作ります。三つそろうと「スキル発動」が現れ、押すと組み合わせに合うスキルが"
    "ＭＰを使って発動します。\n\n"
    "例：スキル表示の最初のスキルは、この三つです。";

constexpr const char* kSkillList =
    "スキル表示は、ステータス画面から開きます。\n\n"
    "一行に一つのスキルが、ドロップエリア１・２・３に置くアイコン、スキルの名前、使うＭＰの順に"
    "並んでいます。\n\n"
    "スキルは一度使うと覚え、表に加わります。初めから使えるスキルもあります。"
    "すべてを覚えると、最後のスキルが現れます。";

constexpr const char* kPersuasion =
    "特殊コマンドの「説得」で、モンスターを一体選んで説得します。説得できるモンスターもいれば、"
    "できないモンスターもいます。\n\n"
    "説得に成功すると、そのモンスターは戦闘から去り、その精神体が主人公に宿ります。"
    "精神体は攻撃力、防御力、敏捷値、精神力、魅力に力を加えます。新しい精神体は前の精神体と"
    "入れ替わります。\n\n"
    "宿している精神体は、ステータス画面の「精神体」で見られます。";

constexpr const char* kPotions =
    "回復薬はＨＰを、魔法薬はＭＰを回復します。（小）は１０前後、（中）は５０前後回復し、"
    "（大）は最大まで回復します。\n\n"
    "薬は集落の道具屋で買います。戦闘では「アイテム」で飲み、そのターンを使います。戦闘の外では"
    "ステータス画面の「アイテム」で飲みます。";

std::string caveGlyphs() {
  using namespace cave;
  struct Line {
    CellCode code;
    const char* meaning;
  };
  constexpr Line kLines[] = {
      {Wall, "壁"},
      {Door, "扉。歩いて入ると開きます（封印された扉もあります）"},
      {TrialSpot, "試練の場所"},
      {TabletAltar, "石板を納める祭壇"},
      {LightAltar, "光の祭壇"},
      {StairsUp, "上り階段（１階では集落への出口）"},
      {StairsDown, "下り階段"},
  };
  std::string text =
      "カーソルキーで１マスずつ歩きます。歩いているとモンスターに出会うことが"
      "あります。\n\n♀　主人公\n";
  for (const Line& line : kLines) {
    text += cellGlyph(line.code);
    text += "　";
    text += line.meaning;
    text += '\n';
  }
  text.pop_back();
  return text;
}

// The skill in the skill list's first row.
const Skill& firstListedSkill() {
  const Skill* first = &kSkillTable.front();
  for (const Skill& skill : kSkillTable) {
    if (skill.listRow < first->listRow) first = &skill;
  }
  return *first;
}

std::string exampleText(const Skill& skill) {
  std::string spelling;
  for (IconCode code : skill.word) {
    if (!spelling.empty()) spelling += "＋";
    spelling += abilityIcon(code)->control.view();
  }
  return spelling + "　→　" + skill.nameInList() + "（ＭＰ" + decimal(skill.mp) + "）";
}

}  // namespace

HowToPlayScreen::HowToPlayScreen(App& app)
    : Screen(app, screens::kHowToPlay, "遊び方", px(600), px(440)) {
  setBackground(theme::kNight);
  add(label(ControlName{"見出し"}, {px(24), px(12), px(300), px(36)}, "遊び方")
          .withFont(theme::kMincho, 18, true)
          .colors(theme::kGold, kNoColor));
  for (size_t i = 0; i < std::size(kHowToPlayTopics); ++i) {
    Rect place = kTabFirst;
    place.left += kTabStep * static_cast<int>(i);
    const ControlName& tab = kHowToPlayTopics[i].tab;
    add(label(tab, place, std::string(tab.view()))
            .withFont(theme::kGothic, 11, true)
            .aligned(Align::Center)
            .spokenAs(kHowToPlayTopics[i].spoken));
    on(tab, [this, i] { showTopic(i); });
  }
  add(rectangle(ControlName{"本文の枠"}, {px(24), px(96), px(552), px(280)}, theme::kDusk));
  // The topic's text is read out as it opens, with the example under the battle's.
  add(label(kBody, {px(40), px(108), px(520), px(256)})
          .withFont(theme::kGothic, 10)
          .colors(theme::kParchment, kNoColor)
          .announcedWhenChanged());
  addExample();
  add(button(kClose, {px(476), px(392), px(100), px(32)}, "閉じる")
          .pressedByEnter()
          .pressedByEscape());
  on(kClose, [this] { this->app().close(*this); });
  showTopic(0);
}

void HowToPlayScreen::addExample() {
  const Skill& skill = firstListedSkill();
  for (size_t k = 0; k < skill.word.size(); ++k) {
    add(picture(kExampleIcons[k],
                {px(48) + px(58) * static_cast<int>(k), px(306), kIconSize, kIconSize},
                iconPicture(skill.word[k]))
            .spokenAs(std::string(abilityIcon(skill.word[k])->control.view())));
  }
  add(label(kExampleText, {px(230), px(322), px(330), px(24)}, exampleText(skill))
          .withFont(theme::kGothic, 11, true)
          .colors(theme::kGold, kNoColor)
          .announcedWhenChanged());
}

void HowToPlayScreen::showTopic(size_t index) {
  static const std::string glyphs = caveGlyphs();
  const char* bodies[] = {kControls, kBattle, kSkillList, kPersuasion, kPotions, glyphs.c_str()};
  setCaption(kBody, bodies[index]);
  for (size_t i = 0; i < std::size(kHowToPlayTopics); ++i) {
    Control& tab = control(kHowToPlayTopics[i].tab);
    tab.colors(i == index ? theme::kNight : theme::kParchment,
               i == index ? theme::kGold : theme::kDusk);
  }
  const bool example = index == 1;
  for (const ControlName& icon : kExampleIcons) setVisible(icon, example);
  setVisible(kExampleText, example);
}

}  // namespace tv
