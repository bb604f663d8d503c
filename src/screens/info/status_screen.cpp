#include "screens/info/status_screen.h"

#include <cmath>

#include "game/derived_values.h"
#include "game/location.h"
#include "game/weapon_name.h"
#include "screens/info/info_style.h"
#include "screens/place_screens.h"
#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

using info::px;

namespace {

struct Attribute {
  const char* text;     // the attribute's name, shown by its caption
  ControlName caption;  // <name>見出し
  ControlName value;    // <name>: the label that shows "：　" and the value
  Slot slot;
};

// Row by row, three to a row.
constexpr Attribute kAttributes[] = {
    {"腕力", ControlName{"腕力見出し"}, ControlName{"腕力"}, slot::strength},
    {"知力", ControlName{"知力見出し"}, ControlName{"知力"}, slot::intellect},
    {"敏捷値", ControlName{"敏捷値見出し"}, ControlName{"敏捷値"}, slot::agility},
    {"体力", ControlName{"体力見出し"}, ControlName{"体力"}, slot::vitality},
    {"魔力", ControlName{"魔力見出し"}, ControlName{"魔力"}, slot::magic},
    {"洞察力", ControlName{"洞察力見出し"}, ControlName{"洞察力"}, slot::insight},
    {"精神力", ControlName{"精神力見出し"}, ControlName{"精神力"}, slot::spirit},
    {"集中力", ControlName{"集中力見出し"}, ControlName{"集中力"}, slot::focus},
    {"魅力", ControlName{"魅力見出し"}, ControlName{"魅力"}, slot::charm},
};

struct Ability {
  ControlName icon;
  const char* asset;
  ControlName value;  // the label under the icon, named by the ability it shows
  const char* help;   // what a click on the icon explains
};

constexpr Ability kAbilities[] = {
    {ControlName{"剣アイコン"}, "icon_sword", ControlName{"剣"}, "剣を使っての攻撃力です。"},
    {ControlName{"盾アイコン"}, "icon_shield", ControlName{"盾"}, "基本防御力です。"},
    {ControlName{"パンチアイコン"}, "icon_punch", ControlName{"パンチ"},
     "体術・掌技の攻撃力です。"},
    {ControlName{"キックアイコン"}, "icon_kick", ControlName{"キック"}, "体術・蹴技の攻撃力です。"},
    {ControlName{"火属性アイコン"}, "icon_fire", ControlName{"火"}, "火の精霊力です。"},
    {ControlName{"水属性アイコン"}, "icon_water", ControlName{"水"}, "水の精霊力です。"},
    {ControlName{"風属性アイコン"}, "icon_wind", ControlName{"風"}, "風の精霊力です。"},
    {ControlName{"土属性アイコン"}, "icon_earth", ControlName{"土"}, "土の精霊力です。"},
};

constexpr ControlName kSkills{"Image1"};
constexpr ControlName kSpiritBody{"Image2"};
constexpr ControlName kItems{"アイテムアイコン"};
constexpr ControlName kBack{"戻るアイコン"};

struct Way {
  ControlName icon;
  ControlName label;
  const char* asset;
  const char* text;  // the caption under the icon
};

constexpr Way kWays[] = {
    {kSkills, ControlName{"Image1ラベル"}, "icon_skills", "スキル"},
    {kSpiritBody, ControlName{"Image2ラベル"}, "icon_spirit_body", "精神体"},
    {kItems, ControlName{"アイテムアイコンラベル"}, "icon_items", "アイテム"},
    {kBack, ControlName{"戻るアイコンラベル"}, "icon_back", "戻る"},
};

constexpr auto kExperience =
    info::ratioNames(ControlName{"経験値"}, ControlName{"経験値現在"}, ControlName{"経験値最大"});
constexpr ControlName kWeapon{"武器表示"};
constexpr ControlName kWeaponPower{"武器攻撃力表示"};
constexpr ControlName kHelpLine{"メッセージ"};
constexpr ControlName kGold{"お金表示"};

}  // namespace

StatusScreen::StatusScreen(App& app)
    : GameScreen(app, screens::kStatus, screens::kStatus, 7215, 6285) {
  setBackground(theme::kNight);

  // The hero: portrait, name, level, experience, HP and MP, and the weapon.
  add(info::panel(ControlName{"人物欄"}, px(8, 8, 465, 144)));
  addPortraits(px(16, 16, 128, 128));
  add(info::valueLabel(hero::kName, px(156, 14, 210, 24)).withFont(theme::kMincho, 14, true));
  add(info::captionLabel(hero::kSex, px(372, 20, 93, 16), ""));
  add(info::captionLabel(ControlName{"レベル見出し"}, px(156, 48, 44, 16), "レベル"));
  add(info::valueLabel(hero::kLevel, px(200, 48, 44, 16)));
  add(info::ratioRow(kExperience, "経験値", 312, 48, 44, 44));
  add(info::ratioRow(info::ratioNames(ControlName{"HP"}, hero::kHp, hero::kMaxHp), "ＨＰ", 156, 68,
                     44, 44));
  add(info::ratioRow(info::ratioNames(ControlName{"MP"}, hero::kMp, hero::kMaxMp), "ＭＰ", 312, 68,
                     44, 44));
  add(info::rule(ControlName{"武器区切り"}, px(156, 92, 309, 1)));
  add(info::heading(ControlName{"武器見出し"}, px(156, 100, 40, 16), "武器"));
  add(info::valueLabel(kWeapon, px(200, 100, 265, 32)));
  add(info::captionLabel(ControlName{"武器攻撃力見出し"}, px(200, 132, 60, 16), "攻撃力"));
  add(info::valueLabel(kWeaponPower, px(260, 132, 40, 16)));

  // The nine attributes, three to a row.
  add(info::panel(ControlName{"能力値欄"}, px(8, 160, 465, 68)));
  for (int i = 0; i < 9; ++i) {
    const int left = 24 + i % 3 * 150;
    const int top = 168 + i / 3 * 18;
    const Attribute& attribute = kAttributes[i];
    add(info::captionLabel(attribute.caption, px(left, top, 56, 16), attribute.text));
    add(info::valueLabel(attribute.value, px(left + 56, top, 90, 16)));
  }

  // The eight combat abilities, each an icon that explains itself.
  add(info::panel(ControlName{"戦闘能力欄"}, px(8, 236, 465, 100)));
  add(info::heading(ControlName{"戦闘能力見出し"}, px(16, 240, 80, 18), "戦闘能力"));
  add(info::captionLabel(kHelpLine, px(100, 243, 365, 16), "").points(8).announcedWhenChanged());
  for (int i = 0; i < 8; ++i) {
    const Ability& ability = kAbilities[i];
    const int left = 19 + i * 56;
    add(picture(ability.icon, px(left, 262, 50, 50), ability.asset).withTip(ability.help));
    add(info::valueLabel(ability.value, px(left - 3, 314, 56, 16)).aligned(Align::Center));
    on(ability.icon, [this, help = ability.help] { this->app().dialogs().message(help); });
  }

  // Money, and the ways out.
  add(info::valueLabel(kGold, px(16, 362, 200, 24))
          .withFont(theme::kMincho, 14, true)
          .colors(theme::kGold, kNoColor));
  for (int i = 0; i < 4; ++i) {
    const Way& way = kWays[i];
    const int left = 236 + i * 60;
    add(picture(way.icon, px(left, 346, 50, 50), way.asset).withTip(way.text));
    add(info::captionLabel(way.label, px(left - 5, 398, 60, 16), way.text).aligned(Align::Center));
  }
  on(kSkills, [this] { openSkillList(); });
  on(kSpiritBody, [this] { openSpiritBody(); });
  on(kItems, [this] { openItems(); });
  on(kBack, [this] { goBack(); });
}

void StatusScreen::load() {
  if (!loadGame()) return;
  showStatus();
}

void StatusScreen::showStatus() {
  showHeroPanel();
  setCaption(kExperience.current, decimal(record_[slot::exp]));
  setCaption(kExperience.limit, decimal(record_[slot::expNext]));
  setCaption(kHelpLine, "戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。");
  for (const Attribute& attribute : kAttributes) {
    setCaption(attribute.value, "：　" + decimal(record_[attribute.slot]));
  }

  updateWeaponWords(record_);
  setCaption(kWeapon, weaponName(record_));
  setCaption(kWeaponPower, decimal(record_[slot::weaponPower]));

  // The screen cuts the combat sums to their integer part; the record keeps them rounded.
  const CombatSums sums = combatSums(record_);
  const long long shown[] = {
      static_cast<long long>(std::floor(sums.sword)),
      static_cast<long long>(std::floor(sums.shield)),
      static_cast<long long>(std::floor(sums.punch)),
      static_cast<long long>(std::floor(sums.kick)),
      record_[slot::fireValue],
      record_[slot::waterValue],
      record_[slot::windValue],
      record_[slot::earthValue],
  };
  // An icon is read by its ability and the value under it ("剣、17"); its tip tells what it means.
  for (int i = 0; i < 8; ++i) {
    const Ability& ability = kAbilities[i];
    setCaption(ability.value, decimal(shown[i]));
    setSpoken(ability.icon, std::string(ability.value.view()) + "、" + decimal(shown[i]));
  }

  setCaption(kGold, "ＧＯＬＤ：" + decimal(record_[slot::gold]));
}

void StatusScreen::openSkillList() {
  switchScreen(screens::kSkills);
}

void StatusScreen::openSpiritBody() {
  switchScreen(screens::kSpiritBody);
}

void StatusScreen::openItems() {
  switchScreen(screens::kItems);
}

void StatusScreen::goBack() {
  if (const auto place = statusReturnsTo(record_[slot::location])) {
    switchScreen(screenOf(*place));
    return;
  }
  // Nowhere to go back to: save and close, and with no window left the program ends.
  if (saveGame()) app().close(*this);
}

}  // namespace tv
