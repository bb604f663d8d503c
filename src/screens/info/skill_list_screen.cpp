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

// The rows 技A .. 技T.
constexpr auto kRows = controlNames<kSkills>([](size_t i) consteval {
  const char letter[] = {static_cast<char>('A' + i), '\0'};
  return ControlName{"技"} + letter;
});
// The five controls of a row: icons 1..3, the name 4 and the cost 5.
constexpr auto kRowParts =
    controlNames<kSkills>([](size_t i) consteval { return numberedNames<5>(kRows[i]); });
// The panel behind a row.
constexpr auto kRowBands =
    controlNames<kSkills>([](size_t i) consteval { return kRows[i] + "欄"; });

const ControlName& part(char row, int n) {
  return kRowParts[static_cast<size_t>(row - 'A')][static_cast<size_t>(n - 1)];
}
const ControlName& band(char row) {
  return kRowBands[static_cast<size_t>(row - 'A')];
}

constexpr auto kCombinationHeadings = numberedNames<2>(ControlName{"組み合わせ見出し"});
constexpr auto kNameHeadings = numberedNames<2>(ControlName{"技名見出し"});
constexpr auto kCostHeadings = numberedNames<2>(ControlName{"消費MP見出し"});
constexpr ControlName kBack{"戻るアイコン"};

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
    const size_t n = static_cast<size_t>(column);
    add(info::captionLabel(kCombinationHeadings[n], px(left + 6, 10, 96, 16), "組み合わせ"));
    add(info::captionLabel(kNameHeadings[n], px(left + 108, 10, 100, 16), "技"));
    add(info::captionLabel(kCostHeadings[n], px(left + 192, 10, 66, 16), "消費ＭＰ")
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
      // Each icon of the recipe is read by its ability or element.
      if (const AbilityIcon* ability = abilityIcon(skill.word[i]))
        icon.spoken = ability->control.view();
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

  add(picture(kBack, px(496, 404, 50, 50), "icon_back").withTip("戻る"));
  add(info::captionLabel(ControlName{"戻るラベル"}, px(440, 421, 50, 16), "戻る")
          .aligned(Align::Right));
  on(kBack, [this] { backToStatus(); });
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
