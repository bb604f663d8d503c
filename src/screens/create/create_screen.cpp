#include "screens/create/create_screen.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/questionnaire.h"
#include "screens/screen_names.h"
#include "screens/theme.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace tv {

namespace {

constexpr ControlName kPortraitFrame{"顔絵"};
constexpr ControlName kPrevious{"左"};
constexpr ControlName kPortraitNumber{"キャラクターナンバー"};
constexpr ControlName kNext{"右"};
constexpr ControlName kNameBox{"名前"};
constexpr ControlName kSexFrame{"性別"};
constexpr ControlName kMale{"男"};
constexpr ControlName kFemale{"女"};
constexpr ControlName kMonth{"月"};
constexpr ControlName kDay{"日"};
constexpr ControlName kCreate{"決定"};
// The questions' frames and their answers' options, named as the questionnaire names them.
constexpr auto kQuestionFrames = controlNames<std::size(kQuestions)>(
    [](size_t i) consteval { return ControlName{kQuestions[i].name}; });
constexpr auto kAnswerOptions = controlNames<std::size(kAnswers)>(
    [](size_t i) consteval { return ControlName{kAnswers[i].name}; });

// The screen's texts (its labels, frames and answers) stand in parchment on the night blue.
Control inParchment(Control text) {
  text.fore = theme::kParchment;
  return text;
}

std::vector<std::string> numberItems(int last) {
  std::vector<std::string> items;
  for (int n = 1; n <= last; ++n) items.push_back(decimal(n));
  return items;
}

bool isControlCharacter(const std::string& character) {
  return character.size() == 1 &&
         (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7f);
}

// The nine question frames stand in three rows of three.
Rect questionRect(int index) {
  return {120 + (index % 3) * 1830, 2760 + (index / 3) * 1110, 1770, 1050};
}

// Answers sit two to a row inside their frame; a question of two answers has them in the
// middle row.
Rect answerRect(int indexInQuestion, size_t answers) {
  const int top = answers == 2 ? 465 : 300 + (indexInQuestion / 2) * 330;
  return {150 + (indexInQuestion % 2) * 810, top, 780, 270};
}

// The first character a hero's name may not hold: what the save file cannot keep, and the
// control characters (C0 and DEL), which no keyboard types into a name.
std::optional<std::string> firstRefusedNameCharacter(std::string_view name) {
  const auto control = std::find_if(name.begin(), name.end(),
                                    [](char c) { return isControlCharacter(std::string(1, c)); });
  const auto unstorable = firstUnstorableCharacter(name.substr(0, control - name.begin()));
  if (unstorable) return unstorable;
  if (control != name.end()) return std::string(1, *control);
  return std::nullopt;
}

}  // namespace

std::string nameRefusal(const std::string& character) {
  if (character == "\r" || character == "\n") return "名前に改行は使えません。";
  // A tab, an escape or a NUL pasted or handed over by another program shows as nothing.
  if (isControlCharacter(character)) return "名前に制御文字は使えません。";
  return "名前に「" + character + "」は使えません。";
}

CreateScreen::CreateScreen(App& app)
    : GameScreen(app, screens::kCreate, screens::kCreate, 5670, 6780) {
  // Night blue as the other screens, its texts in parchment.
  setBackground(theme::kNight);
  add(rectangle(kPortraitFrame, {120, 120, 2040, 2040}, theme::kDusk));
  addPortraits({60, 60, 1920, 1920}, kPortraitFrame);
  add(button(kPrevious, {120, 2250, 510, 360}, "＜").spokenAs("前の顔絵"));
  add(inParchment(
      label(kPortraitNumber, {690, 2295, 900, 270}, "1").aligned(Align::Center).bold()));
  add(button(kNext, {1650, 2250, 510, 360}, "＞").spokenAs("次の顔絵"));

  add(inParchment(label(ControlName{"Label2"}, {2340, 180, 1470, 270}, "キャラクター名 ： ")));
  // The boxes and lists are read by what they ask for, not by what has been typed into them.
  // The name box takes as many characters as every panel shows whole.
  add(textBox(kNameBox, {3810, 120, 1740, 330}).holding(kNameLength).spokenAs("キャラクター名"));
  add(inParchment(frame(kSexFrame, {2340, 540, 3210, 630}, "性別")));
  add(inParchment(option(kMale, {240, 270, 900, 270}, "男").in(kSexFrame).checked()));
  add(inParchment(option(kFemale, {1500, 270, 900, 270}, "女").in(kSexFrame)));
  add(inParchment(label(ControlName{"Label3"}, {2340, 1350, 1080, 270}, "生年月日 ：")));
  add(comboBox(kMonth, {3420, 1290, 720, 330}, "1")
          .withItems(numberItems(12))
          .spokenAs("生年月日の月"));
  add(inParchment(label(ControlName{"Label4"}, {4200, 1350, 240, 270}, "月")));
  add(comboBox(kDay, {4500, 1290, 720, 330}, "1")
          .withItems(numberItems(31))
          .spokenAs("生年月日の日"));
  add(inParchment(label(ControlName{"Label5"}, {5280, 1350, 240, 270}, "日")));
  add(inParchment(
      label(ControlName{"Label1"}, {2340, 1740, 3210, 900},
            "各質問の、選択する答えによって、作成されるキャラクターのパラメーターは変化します。"
            "なお、女性の顔を選んで、性別を男にもできます。ご自由に。")));

  for (int q = 0; q < 9; ++q) {
    const Question& question = kQuestions[q];
    add(inParchment(frame(kQuestionFrames[q], questionRect(q), question.caption)));
    const auto answers = answersOf(question);
    for (size_t i = 0; i < answers.size(); ++i) {
      const ControlName& answer = kAnswerOptions[static_cast<size_t>(&answers[i] - kAnswers)];
      Control choice = inParchment(
          option(answer, answerRect(static_cast<int>(i), answers.size()), answers[i].caption)
              .in(kQuestionFrames[q]));
      choice.selected = i == 0;
      add(std::move(choice));
    }
  }
  add(button(kCreate, {3870, 6180, 1680, 450}, "決定"));

  on(kPrevious, [this] { previousPortrait(); });
  on(kNext, [this] { nextPortrait(); });
  on(kCreate, [this] { createHero(); });
}

void CreateScreen::load() {
  portraitNumber_ = 1;
  showFirstPortrait();
  setCaption(kNameBox, "アレン");
}

void CreateScreen::showFirstPortrait() {
  for (int n = 1; n <= 9; ++n) setVisible(hero::kPortraits[n - 1], n == portraitNumber_);
}

void CreateScreen::previousPortrait() {
  portraitNumber_ = portraitNumber_ == 1 ? 9 : portraitNumber_ - 1;
  showPortraitNumber();
}

void CreateScreen::nextPortrait() {
  portraitNumber_ = portraitNumber_ == 9 ? 1 : portraitNumber_ + 1;
  showPortraitNumber();
}

void CreateScreen::showPortraitNumber() {
  setCaption(kPortraitNumber, decimal(portraitNumber_));
  showFirstPortrait();
}

HeroChoices CreateScreen::choices() const {
  HeroChoices picked;
  picked.portrait = portraitNumber_;
  picked.name = control(kNameBox).caption;
  picked.female = control(kFemale).selected;
  picked.month = control(kMonth).caption;
  picked.day = control(kDay).caption;
  for (size_t i = 0; i < std::size(kAnswers); ++i) {
    if (control(kAnswerOptions[i]).selected) picked.answers.push_back(kAnswers[i].name);
  }
  return picked;
}

void CreateScreen::createHero() {
  // A quote or a line break would break the save file's name line, and a character code page
  // 932 has no code for would come back changed: such a name is refused and nothing is saved.
  // The name box holds kNameLength characters, far inside what a save can keep.
  const std::string& name = control(kNameBox).caption;
  if (const auto bad = firstRefusedNameCharacter(name)) {
    app().dialogs().message(nameRefusal(*bad));
    return;
  }
  record_ = newHero(choices());
  if (!saveGame()) return;
  app().dialogs().message("正常に保存されました", [this] {
    app().close(*this);
    app().open(screens::kOpening);
  });
}

}  // namespace tv
