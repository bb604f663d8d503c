#include "screens/info/skill_list_screen.h"

#include <algorithm>

#include "game/skill_marks.h"
#include "game/skills.h"
#include "screens/ability_icons.h"
#include "screens/info/info_style.h"
#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

using info::px;

namespace {

bool alwaysShown(const Skill& skill) {
  return skill.learntMark < 0 && !skill.needsUnlock;
}

// The skills in the list's order, row A first.
std::array<const Skill*, kSkills> inListOrder() {
  std::array<const Skill*, kSkills> rows;
  for (size_t i = 0; i < kSkills; ++i) rows[i] = &kSkillTable[i];
  std::sort(rows.begin(), rows.end(),
            [](const Skill* a, const Skill* b) { return a->listRow < b->listRow; });
  return rows;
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

  for (const Skill* listed : inListOrder()) {
    const Skill& skill = *listed;
    const char row = skill.listRow;
    const auto [left, top, nameWidth] = placeOf(row);
    const bool shown = alwaysShown(skill);
    // A row not yet shown leaves a dim empty slot.
    add(rectangle(band(row), px(left, top, 144 + nameWidth, 34),
                  shown ? theme::kDusk : info::kEmptySlot));
    for (int i = 0; i < 3; ++i) {
      Control icon = picture(part(row, i + 1), px(left + 6 + i * 32, top + 2, 30, 30),
                             iconPicture(skill.word[i]));
      icon.visible = shown;
      add(std::move(icon));
    }
    Control name = info::valueLabel(part(row, 4), px(left + 108, top + 9, nameWidth, 16));
    Control cost = info::valueLabel(part(row, 5), px(left + 108 + nameWidth, top + 9, 30, 16))
                       .aligned(Align::Right);
    name.caption = skill.nameInList();
    cost.caption = decimal(skill.mp);
    name.visible = cost.visible = shown;
    add(std::move(name));
    add(std::move(cost));
  }

  add(picture("戻るアイコン", px(496, 404, 50, 50), "icon_back").withTip("戻る"));
  add(info::captionLabel("戻るラベル", px(440, 421, 50, 16), "戻る").aligned(Align::Right));
  on("戻るアイコン", [this] { backToStatus(); });
}

void SkillListScreen::load() {
  if (!loadGame()) return;
  showSkillList();
}

void SkillListScreen::showSkillList() {
  unlockFinalSkillIfAllLearnt(record_);
  for (const Skill& skill : kSkillTable) {
    if (!alwaysShown(skill) && skillKnown(skill, record_)) showRow(skill.listRow);
  }
}

void SkillListScreen::showRow(char row) {
  control(band(row)).back = theme::kDusk;
  for (int n = 1; n <= 5; ++n) setVisible(part(row, n), true);
}

void SkillListScreen::backToStatus() {
  switchScreen(screens::kStatus);
}

}  // namespace tv
