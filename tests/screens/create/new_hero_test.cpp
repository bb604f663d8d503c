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
      {"1", slot::strength},
      {"2", slot::intellect},
      {"3", slot::agility},
      {"4", slot::vitality},
      {"5", slot::magic},
      {"6", slot::insight},
      {"7", slot::spirit},
      {"8", slot::focus},
      {"9", slot::charm},
      {"10", slot::strength},
      {"11", slot::intellect},
      {"12", slot::agility},
      {"0", {}},
      {"13", {}},
      {"01", {}},
      {" 1", {}},
      {"1 ", {}},
      {"１", {}},
      {"", {}},
      {"一月", {}},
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
    {{"剣", {{slot::strength, 5}}}, {"魔法", {{slot::magic, 5}}}},
    {{"支配", {{slot::strength, 1}}},
     {"慈悲", {{slot::charm, 1}}},
     {"平和", {{slot::intellect, 1}}},
     {"裕福", {{slot::gold, 50}, {slot::charm, 1}}}},
    {{"鍛錬", {{slot::strength, 1}, {slot::vitality, 1}}},
     {"知識", {{slot::intellect, 1}, {slot::magic, 1}}},
     {"貯蓄", {{slot::gold, 50}, {slot::charm, 1}}},
     {"経験", {{slot::insight, 1}, {slot::spirit, 1}}}},
    {{"希望", {{slot::spirit, 1}}},
     {"暗黒", {{slot::strength, 1}}},
     {"名声", {{slot::charm, 1}}},
     {"孤独", {{slot::focus, 1}}}},
    {{"家族", {{slot::strength, 1}}},
     {"友人", {{slot::spirit, 1}}},
     {"弱者", {{slot::charm, 1}}},
     {"恋人", {{slot::magic, 1}}}},
    {{"情熱", {{slot::spirit, 1}, {slot::fireValue, 1}}},
     {"冷徹", {{slot::focus, 1}, {slot::waterValue, 1}}}},
    {{"天空", {{slot::intellect, 1}, {slot::windValue, 1}}},
     {"大地", {{slot::vitality, 1}, {slot::earthValue, 1}}}},
    {{"属性火", {{slot::fireValue, 3}, {slot::waterValue, -1}}},
     {"属性水", {{slot::waterValue, 3}, {slot::fireValue, -1}}},
     {"属性風", {{slot::windValue, 3}, {slot::earthValue, -1}}},
     {"属性土", {{slot::earthValue, 3}, {slot::windValue, -1}}}},
    {{"動物", {{slot::strength, 1}}},
     {"僧侶", {{slot::magic, 1}}},
     {"商人", {{slot::insight, 1}}},
     {"旅人", {{slot::vitality, 1}}}},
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
  const Slot compared[] = {slot::strength,   slot::intellect, slot::agility,    slot::vitality,
                           slot::magic,      slot::insight,   slot::spirit,     slot::focus,
                           slot::charm,      slot::fireValue, slot::waterValue, slot::windValue,
                           slot::earthValue, slot::gold};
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
