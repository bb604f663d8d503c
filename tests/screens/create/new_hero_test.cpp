#include "game/new_hero.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "../headless_game.h"
#include "screens/create/create_screen.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

TEST(NewHeroBirthday, MonthMustBeExactlyOneToTwelve) {
  const std::pair<const char*, std::optional<Slot>> cases[] = {
      {"1", strength},   {"2", intellect}, {"3", agility}, {"4", vitality}, {"5", magic},
      {"6", insight},    {"7", spirit},    {"8", focus},   {"9", charm},    {"10", strength},
      {"11", intellect}, {"12", agility},  {"0", {}},      {"13", {}},      {"01", {}},
      {" 1", {}},        {"1 ", {}},       {"１", {}},     {"", {}},        {"一月", {}},
  };
  for (const auto& [month, slot] : cases) EXPECT_EQ(monthBonus(month), slot) << month;
}

TEST(NewHeroBirthday, DayIsAWholeNumberInAnyDigits) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 1},
      {"31", 31},
      {"032", 32},
      {" 21 ", 21},
      {"\t11", 11},
      {"２５", 25},
      {"　３２　", 32},
      {"1２", 12},
      {"99999999999999999999", 9999},
      {"", {}},
      {"   ", {}},
      {"2 5", {}},
      {"25日", {}},
      {"-5", {}},
      {"+32", {}},
      {"1.5", {}},
      {"abc", {}},
      {"\xEF\xBC", {}},
      {"\xEF\xBC\x9A", {}},
  };
  for (const auto& [day, number] : cases) EXPECT_EQ(dayNumber(day), number) << day;
}

// What each answer adds, question by question, written out once more by hand. The first answer
// of each question is the one chosen when the screen opens.
using Effect = std::vector<std::pair<Slot, int>>;
using Choice = std::pair<const char*, Effect>;
const std::vector<std::vector<Choice>> kQuestionnaire = {
    {{"剣", {{strength, 5}}}, {"魔法", {{magic, 5}}}},
    {{"支配", {{strength, 1}}},
     {"慈悲", {{charm, 1}}},
     {"平和", {{intellect, 1}}},
     {"裕福", {{gold, 50}, {charm, 1}}}},
    {{"鍛錬", {{strength, 1}, {vitality, 1}}},
     {"知識", {{intellect, 1}, {magic, 1}}},
     {"貯蓄", {{gold, 50}, {charm, 1}}},
     {"経験", {{insight, 1}, {spirit, 1}}}},
    {{"希望", {{spirit, 1}}},
     {"暗黒", {{strength, 1}}},
     {"名声", {{charm, 1}}},
     {"孤独", {{focus, 1}}}},
    {{"家族", {{strength, 1}}},
     {"友人", {{spirit, 1}}},
     {"弱者", {{charm, 1}}},
     {"恋人", {{magic, 1}}}},
    {{"情熱", {{spirit, 1}, {fireValue, 1}}}, {"冷徹", {{focus, 1}, {waterValue, 1}}}},
    {{"天空", {{intellect, 1}, {windValue, 1}}}, {"大地", {{vitality, 1}, {earthValue, 1}}}},
    {{"属性火", {{fireValue, 3}, {waterValue, -1}}},
     {"属性水", {{waterValue, 3}, {fireValue, -1}}},
     {"属性風", {{windValue, 3}, {earthValue, -1}}},
     {"属性土", {{earthValue, 3}, {windValue, -1}}}},
    {{"動物", {{strength, 1}}},
     {"僧侶", {{magic, 1}}},
     {"商人", {{insight, 1}}},
     {"旅人", {{vitality, 1}}}},
};

// Creates a hero with one answer changed from the defaults and returns the saved record.
GameState heroAnswering(const char* answer) {
  testing::HeadlessGame game;
  game.open(screens::kCreate);
  game.click(answer);
  game.click("決定");
  EXPECT_TRUE(game.handedTo(screens::kOpening));
  return game.saved();
}

TEST(CreateScreen, EveryAnswerAddsItsOwnBonusInsteadOfTheDefault) {
  const GameState defaults = heroAnswering("剣");
  const Slot compared[] = {strength,   intellect, agility,    vitality, magic,
                           insight,    spirit,    focus,      charm,    fireValue,
                           waterValue, windValue, earthValue, gold};
  for (const auto& question : kQuestionnaire) {
    const Effect& byDefault = question.front().second;
    for (const auto& [answer, effect] : question) {
      std::map<Slot, int> expected;
      for (const Slot slot : compared) expected[slot] = defaults[slot];
      for (const auto& [slot, amount] : byDefault) expected[slot] -= amount;
      for (const auto& [slot, amount] : effect) expected[slot] += amount;

      const GameState hero = heroAnswering(answer);
      for (const Slot slot : compared) {
        EXPECT_EQ(hero[slot], expected[slot]) << answer << ": " << slotName(slot);
      }
    }
  }
}

// The name box holds eight characters in the headless game as in the window: what is typed
// beyond them is cut off, a character at a time, whatever its width.
TEST(CreateScreen, TheNameBoxHoldsEightCharacters) {
  testing::HeadlessGame game;
  game.open(screens::kCreate);
  game.type("名前", "アレクサンドロス大王");
  EXPECT_EQ(game.app().front()->find("名前")->caption, "アレクサンドロス");
  game.type("名前", "abcdefghi");
  EXPECT_EQ(game.app().front()->find("名前")->caption, "abcdefgh");
  game.click("決定");
  EXPECT_TRUE(game.handedTo(screens::kOpening));
  EXPECT_EQ(game.saved().heroName, "abcdefgh");
}

}  // namespace
}  // namespace tv
