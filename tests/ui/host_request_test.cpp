// What a front end asks of the game from outside its screens: a question whose answer hands off
// as a handler does, and a save it could not keep, told after the boxes already open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app.h"

namespace tv {
namespace {

const ControlName kSay{"Say"};

// A screen whose button says something in a box.
class Saying : public Screen {
 public:
  explicit Saying(App& app) : Screen(app, "Saying", "Saying", 3000, 3000) {
    add(button(kSay, {0, 0, 1000, 400}, "say"));
    on(kSay, [this] { this->app().dialogs().message("正常に保存されました"); });
  }
};

class Other : public Screen {
 public:
  explicit Other(App& app) : Screen(app, "Other", "Other", 3000, 3000) {}
};

const ScreenRegistry& registry() {
  static const ScreenRegistry screens{
      "Saying",
      {{"Saying", [](App& app) { return std::make_unique<Saying>(app); }},
       {"Other", [](App& app) { return std::make_unique<Other>(app); }}}};
  return screens;
}

class RollOnes : public Random {
 public:
  int roll(int) override { return 1; }
  void reseed() override {}
};

class HostRequestTest : public ::testing::Test {
 protected:
  HostRequestTest() { app.start(); }
  void answer(bool yes = true) { app.answerBox(app.openBox()->id, yes); }

  BoxHost drawn;
  RollOnes dice;
  App app{{drawn, dice, std::make_shared<MemorySaveStore>()}, registry()};
};

TEST_F(HostRequestTest, AFailedSaveWaitsForTheOpenBoxThenEndsTheProgram) {
  app.click(app.front()->id(), kSay.view());
  app.tellSaveFailed();
  // The game's word on the save is answered first; the failure is the last word.
  EXPECT_EQ(app.openBox()->text, "正常に保存されました");
  answer();
  ASSERT_TRUE(app.openBox());
  EXPECT_EQ(app.openBox()->text, kSaveFailedText);
  EXPECT_FALSE(app.ended());
  answer();
  EXPECT_FALSE(app.openBox());
  EXPECT_TRUE(app.ended());
  EXPECT_TRUE(app.screens().empty());
  // Nothing more once the program has ended.
  app.tellSaveFailed();
  EXPECT_FALSE(app.openBox());
}

TEST_F(HostRequestTest, AFailedSaveBetweenEventsIsABoxOfItsOwn) {
  app.tellSaveFailed();
  ASSERT_TRUE(app.openBox());
  EXPECT_EQ(app.openBox()->text, kSaveFailedText);
  EXPECT_EQ(app.front()->name(), "Saying");
  answer();
  EXPECT_TRUE(app.ended());
}

TEST_F(HostRequestTest, TheAnswerToTheHostsQuestionHandsOffOrTells) {
  std::vector<std::string> answers;
  const auto replaceOrTell = [&](bool yes) {
    answers.push_back(yes ? "yes" : "no");
    if (yes) {
      app.replaceAll("Other");
    } else {
      app.tell("やめました");
    }
  };
  app.ask("よろしいですか？", replaceOrTell);
  EXPECT_TRUE(app.openBox()->yesNo);
  // None while a box waits.
  app.ask("二つ目？", replaceOrTell);
  app.tell("三つ目");
  answer(false);
  EXPECT_EQ(app.openBox()->text, "やめました");
  answer();
  EXPECT_FALSE(app.openBox());
  EXPECT_EQ(app.front()->name(), "Saying");
  app.ask("よろしいですか？", replaceOrTell);
  answer(true);
  EXPECT_EQ(app.front()->name(), "Other");
  EXPECT_EQ(app.screens().size(), 1u);
  EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes"}));
}

}  // namespace
}  // namespace tv
