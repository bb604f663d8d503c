// The how-to-play page: the mouse and the keyboard, the battle, the skill list, persuasion,
// potions and the cave's glyphs, one topic at a time. F1 opens it from any screen and the title
// has an entry for it; it stays beside the screen it was opened from until closed.
#pragma once

#include "ui/screen.h"

namespace tv {

class HowToPlayScreen : public Screen {
 public:
  explicit HowToPlayScreen(App& app);

  // Shows topic `index` of kHowToPlayTopics.
  void showTopic(size_t index);

 private:
  void addExample();
};

// The topics' tab controls, in order: 操作, 戦闘, スキル, 説得, 薬, 洞窟.
struct HowToPlayTopic {
  ControlName tab;
  const char* spoken;
};
extern const HowToPlayTopic kHowToPlayTopics[6];

// The controls of the page.
namespace how_to_play {
inline constexpr ControlName kBody{"本文"};
inline constexpr ControlName kClose{"閉じる"};
inline constexpr auto kExampleIcons = numberedNames<3>(ControlName{"例"});
inline constexpr ControlName kExampleText{"例の説明"};
}  // namespace how_to_play

}  // namespace tv
