#include "screens/info/spirit_body_screen.h"

#include "game/monsters.h"
#include "screens/info/info_style.h"
#include "screens/monster_looks.h"
#include "screens/screen_names.h"
#include "ui/app.h"

namespace tv {

using info::px;

namespace {

// Every spirit body the hero can absorb lives in the spirit cave.
constexpr const char* kHome = "精霊の洞窟";

struct Bonus {
  ControlName name;     // the label that shows the value
  ControlName caption;  // the label beside it
  const char* text;     // the caption's text
  Slot slot;
};

constexpr Bonus kBonuses[] = {
    {ControlName{"付加攻撃力"}, ControlName{"付加攻撃力見出し"}, "攻撃力", slot::spiritAttack},
    {ControlName{"付加防御力"}, ControlName{"付加防御力見出し"}, "防御力", slot::spiritDefence},
    {ControlName{"付加敏捷値"}, ControlName{"付加敏捷値見出し"}, "敏捷値", slot::spiritAgility},
    {ControlName{"付加精神力"}, ControlName{"付加精神力見出し"}, "精神力", slot::spiritSpirit},
    {ControlName{"付加魅力"}, ControlName{"付加魅力見出し"}, "魅力", slot::spiritCharm},
};

// 精神体<type>: the picture of each kind of monster, by type id (those with a spirit body).
constexpr auto kPictures = numberedNames<kMonsterKinds>(ControlName{"精神体"});
constexpr ControlName kBodyName{"精神体名前"};
constexpr ControlName kHomeLabel{"出現場所"};
constexpr ControlName kBack{"戻るアイコン"};

constexpr const char* kExplanation =
    "精神体は一固体しか取り込めません。したがって、新たに精神体を取り込むと、もともと居た精神体は"
    "解放されてしまいます。精神体は、戦闘中に説得を成功させると、取り込むことができます。なお、"
    "精神体の持つ戦闘付加値は、戦闘中のみ付加される能力です。戦闘付加値は、寺院でも上昇させること"
    "ができます。";

const ControlName& pictureName(int type) {
  return kPictures[static_cast<size_t>(type - 1)];
}

}  // namespace

SpiritBodyScreen::SpiritBodyScreen(App& app)
    : GameScreen(app, screens::kSpiritBody, "精神体ステータス", 7215, 6285) {
  setBackground(theme::kNight);

  // The picture, centred on its panel.
  add(info::panel(ControlName{"精神体欄"}, px(8, 8, 200, 270)));
  for (int type = 1; type <= kMonsterKinds; ++type) {
    if (!monsterKind(type).hasSpiritBody()) continue;
    const MonsterLook& look = monsterLook(type);
    const Rect at = px(8 + (200 - look.widthPx) / 2, 8 + (270 - look.heightPx) / 2, look.widthPx,
                       look.heightPx);
    add(picture(pictureName(type), at, look.picture).hidden());
  }

  add(info::captionLabel(ControlName{"精神体見出し"}, px(220, 14, 100, 16), "精神体"));
  add(info::valueLabel(kBodyName, px(220, 32, 253, 30)).withFont(theme::kMincho, 18, true));
  add(info::rule(ControlName{"名前区切り"}, px(220, 68, 253, 1)));
  add(info::captionLabel(ControlName{"出現場所見出し"}, px(220, 78, 64, 16), "出現場所"));
  add(info::valueLabel(kHomeLabel, px(288, 78, 185, 16)));

  add(info::panel(ControlName{"戦闘付加値欄"}, px(220, 108, 253, 170)));
  add(info::heading(ControlName{"戦闘付加値見出し"}, px(232, 116, 120, 18), "戦闘付加値"));
  for (int i = 0; i < 5; ++i) {
    const Bonus& bonus = kBonuses[i];
    const int top = 146 + i * 24;
    add(info::captionLabel(bonus.caption, px(248, top, 80, 16), bonus.text));
    add(info::valueLabel(bonus.name, px(328, top, 60, 16)).aligned(Align::Right));
  }

  add(info::panel(ControlName{"説明欄"}, px(8, 286, 400, 125)));
  add(info::captionLabel(ControlName{"説明"}, px(18, 296, 382, 110), kExplanation)
          .points(10)
          .announcedWhenChanged());

  add(picture(kBack, px(423, 342, 50, 50), "icon_back").withTip("戻る"));
  add(info::captionLabel(ControlName{"戻るラベル"}, px(418, 394, 60, 16), "戻る")
          .aligned(Align::Center));
  on(kBack, [this] { backToStatus(); });
}

void SpiritBodyScreen::load() {
  if (!loadGame()) return;
  // The bonuses show even without a spirit body: temple donations raise them too.
  for (const Bonus& bonus : kBonuses) setCaption(bonus.name, decimal(record_[bonus.slot]));

  const int type = record_[slot::spiritBody];
  if (type == 0) {
    setCaption(kBodyName, "----------");
    return;
  }
  if (type < 1 || type > kMonsterKinds || !monsterKind(type).hasSpiritBody()) return;
  setCaption(kBodyName, monsterKind(type).name);
  setVisible(pictureName(type), true);
  setCaption(kHomeLabel, kHome);
}

void SpiritBodyScreen::backToStatus() {
  switchScreen(screens::kStatus);
}

}  // namespace tv
