#include "screens/info/skill_list_screen.h"

#include "screens/info/info_style.h"
#include "screens/screen_names.h"
#include "screens/skill_marks.h"
#include "ui/app.h"

namespace tv {

using info::px;

namespace {

constexpr const char* kSword = "icon_sword";
constexpr const char* kShield = "icon_shield";
constexpr const char* kPunch = "icon_punch";
constexpr const char* kKick = "icon_kick";
constexpr const char* kFeint = "icon_feint";
constexpr const char* kFire = "icon_fire";
constexpr const char* kWater = "icon_water";
constexpr const char* kWind = "icon_wind";
constexpr const char* kEarth = "icon_earth";

// Which learnt mark shows a row.
enum class Shown { Always, WhenLearnt, WhenUnlocked };

struct SkillRow {
  char row;              // A..T: the controls 技<row>1..技<row>5
  const char* icons[3];  // drop areas 1, 2, 3
  const char* name;
  const char* cost;
  Shown shown;
  int skill;  // the learnable skill whose mark shows the row
};

constexpr SkillRow kRows[] = {
    {'A', {kFeint, kShield, kSword}, "剣技・霞", "3", Shown::Always, -1},
    {'B', {kSword, kSword, kSword}, "みだれ斬り", "10", Shown::WhenLearnt, 0},
    {'C', {kPunch, kPunch, kPunch}, "みだれ打ち", "7", Shown::WhenLearnt, 1},
    {'D', {kKick, kKick, kKick}, "みだれ蹴り", "7", Shown::WhenLearnt, 2},
    {'E', {kFeint, kFeint, kPunch}, "掌技・朔夜", "15", Shown::WhenLearnt, 3},
    {'F', {kFeint, kFeint, kKick}, "蹴技・皐月", "15", Shown::WhenLearnt, 4},
    {'G', {kFire, kFire, kPunch}, "ファイアーボール", "20", Shown::WhenLearnt, 5},
    {'H', {kWater, kWater, kPunch}, "アイスジャベリン", "20", Shown::WhenLearnt, 6},
    {'I', {kWind, kWind, kPunch}, "ウィンドカッター", "20", Shown::WhenLearnt, 7},
    {'J', {kEarth, kEarth, kPunch}, "ストーンクラッシュ", "20", Shown::WhenLearnt, 8},
    {'K', {kEarth, kWater, kShield}, "精霊の歌", "15", Shown::Always, -1},
    {'L', {kFire, kWind, kPunch}, "精霊の鉄槌", "28", Shown::WhenLearnt, 9},
    {'M', {kWater, kFire, kSword}, "インペリアルブレード", "50", Shown::WhenLearnt, 10},
    {'N', {kWind, kEarth, kSword}, "ミラーヴァルキリー", "65", Shown::WhenLearnt, 11},
    {'O', {kShield, kFeint, kSword}, "ドラゴンファング", "77", Shown::WhenLearnt, 12},
    {'P', {kFire, kFire, kFire}, "フレイムバースト", "60", Shown::WhenLearnt, 13},
    {'Q', {kWater, kWater, kWater}, "アイスレイン", "60", Shown::WhenLearnt, 14},
    // The list writes this one with a large イ; the battle's messages write ドラゴンウィング.
    {'R', {kWind, kWind, kWind}, "ドラゴンウイング", "60", Shown::WhenLearnt, 15},
    {'S', {kEarth, kEarth, kEarth}, "アースシェイク", "60", Shown::WhenLearnt, 16},
    {'T', {kShield, kShield, kShield}, "ディメンショングラビティ", "88", Shown::WhenUnlocked, -1},
};

// Whether the record's marks show a row: a learnable skill's own mark, or the unlock mark.
bool marksShow(const SkillRow& skill, const GameState& state) {
  switch (skill.shown) {
    case Shown::Always:
      return true;
    case Shown::WhenLearnt:
      return isLearnt(state, skill.skill);
    case Shown::WhenUnlocked:
      return state[finalSkillUnlock] == kFinalSkillUnlockMark;
  }
  return false;
}

// The five controls of a row: icons 1..3, the name 4 and the cost 5.
std::string part(char row, int n) {
  return std::string("技") + row + decimal(n);
}
// The panel behind a row.
std::string band(char row) {
  return std::string("技") + row + "欄";
}

// Rows A..J make the left column, K..S the right one; T stands alone, centred below.
struct RowPlace {
  int left;
  int top;
  int nameWidth;
};

RowPlace placeOf(char row) {
  if (row == 'T') return {129, 400, 150};
  const int column = row < 'K' ? 0 : 1;
  const int line = row - (column == 0 ? 'A' : 'K');
  return {12 + column * 273, 32 + line * 36, 114};
}

}  // namespace

SkillListScreen::SkillListScreen(App& app)
    : GameScreen(app, screens::kSkills, screens::kSkills, 8370, 6960) {
  setBackground(theme::kNight);

  for (int column = 0; column < 2; ++column) {
    const int left = 12 + column * 273;
    const std::string n = decimal(column + 1);
    add(info::captionLabel("組み合わせ見出し" + n, px(left + 6, 10, 96, 16), "組み合わせ"));
    add(info::captionLabel("技名見出し" + n, px(left + 108, 10, 100, 16), "技"));
    add(info::captionLabel("消費MP見出し" + n, px(left + 192, 10, 66, 16), "消費ＭＰ")
            .aligned(Align::Right));
  }

  for (const SkillRow& skill : kRows) {
    const auto [left, top, nameWidth] = placeOf(skill.row);
    const bool shown = skill.shown == Shown::Always;
    // A row not yet shown leaves a dim empty slot.
    add(rectangle(band(skill.row), px(left, top, 144 + nameWidth, 34),
                  shown ? theme::kDusk : info::kEmptySlot));
    for (int i = 0; i < 3; ++i) {
      Control icon =
          picture(part(skill.row, i + 1), px(left + 6 + i * 32, top + 2, 30, 30), skill.icons[i]);
      icon.visible = shown;
      add(std::move(icon));
    }
    Control name = info::valueLabel(part(skill.row, 4), px(left + 108, top + 9, nameWidth, 16));
    Control cost = info::valueLabel(part(skill.row, 5), px(left + 108 + nameWidth, top + 9, 30, 16))
                       .aligned(Align::Right);
    name.caption = skill.name;
    cost.caption = skill.cost;
    name.visible = cost.visible = shown;
    add(std::move(name));
    add(std::move(cost));
  }

  add(picture("戻るアイコン", px(496, 404, 50, 50), "icon_back").withTip("戻る"));
  add(info::captionLabel("戻るラベル", px(440, 421, 50, 16), "戻る").aligned(Align::Right));
  on("戻るアイコン", [this] { 戻るアイコン_Click(); });
}

void SkillListScreen::load() {
  if (!LoadGame()) return;
  ShowSkillList();
}

void SkillListScreen::ShowSkillList() {
  // All seventeen learnt: the last skill unlocks for good.
  bool allLearnt = true;
  for (int skill = 0; skill < kLearnableSkills; ++skill) {
    if (!isLearnt(record_, skill)) allLearnt = false;
  }
  if (allLearnt) record_.set(finalSkillUnlock, kFinalSkillUnlockMark);

  for (const SkillRow& skill : kRows) {
    if (skill.shown != Shown::Always && marksShow(skill, record_)) showRow(skill.row);
  }
}

void SkillListScreen::showRow(char row) {
  control(band(row)).back = theme::kDusk;
  for (int n = 1; n <= 5; ++n) setVisible(part(row, n), true);
}

void SkillListScreen::戻るアイコン_Click() {
  SwitchScreen(screens::kStatus);
}

}  // namespace tv
