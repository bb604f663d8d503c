// A box as the game's state: the event that showed it waits for its answer, nothing reaches a
// screen in the meantime, and the keys of the box's own window answer it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/session.h"

namespace tv {
namespace {

const ControlName kAsk{"Ask"};
const ControlName kTell{"Tell"};
const ControlName kLeave{"Leave"};

std::vector<std::string> events;

// A screen whose buttons ask, tell twice, or leave for a screen that tells as it opens.
class Asking : public Screen {
 public:
  explicit Asking(App& app) : Screen(app, "Asking", "Asking", 3000, 3000) {
    add(button(kAsk, {0, 0, 1000, 400}, "ask"));
    add(button(kTell, {0, 400, 1000, 400}, "tell"));
    add(button(kLeave, {0, 800, 1000, 400}, "leave"));
    on(kAsk, [this] {
      setCaption(kAsk, "asking");
      this->app().dialogs().ask("よろしいですか？", [this](bool yes) {
        events.push_back(yes ? "yes" : "no");
        setCaption(kAsk, "answered");
      });
    });
    on(kTell, [this] {
      this->app().dialogs().message("一", [] { events.push_back("first closed"); });
      this->app().dialogs().message("二", [] { events.push_back("second closed"); });
    });
    on(kLeave, [this] {
      this->app().close(*this);
      this->app().open("Greeting");
    });
  }
};

class Greeting : public Screen {
 public:
  explicit Greeting(App& app) : Screen(app, "Greeting", "Greeting", 3000, 3000) {}
  void load() override {
    events.push_back("greeting loads");
    app().dialogs().message("ようこそ", [] { events.push_back("welcome closed"); });
  }
};

const ScreenRegistry& registry() {
  static const ScreenRegistry screens{
      "Asking",
      {{"Asking", [](App& app) { return std::make_unique<Asking>(app); }},
       {"Greeting", [](App& app) { return std::make_unique<Greeting>(app); }}}};
  return screens;
}

class RollOnes : public Random {
 public:
  int roll(int) override { return 1; }
  void reseed() override {}
};

class OpenBoxTest : public ::testing::Test {
 protected:
  OpenBoxTest() {
    events.clear();
    app.start();
    session.update();
  }
  ScreenId front() const { return app.front()->id(); }
  const std::string& caption(const ControlName& name) const {
    return app.front()->find(name.view())->caption;
  }
  void press(ScreenId window, int code, bool repeat = false) {
    session.keyDown(window, {code, 0, repeat});
  }

  BoxHost drawn;  // answered by the calls below, as a front end does
  RollOnes dice;
  App app{{drawn, dice, std::make_shared<MemorySaveStore>()}, registry()};
  Session session{app};
};

TEST_F(OpenBoxTest, TheEventGoesOnWithTheAnswerAndNothingElseReachesTheScreens) {
  session.click(front(), kAsk.view());
  ASSERT_TRUE(app.openBox());
  EXPECT_EQ(app.openBox()->text, "よろしいですか？");
  EXPECT_TRUE(app.openBox()->yesNo);
  // The screen shows what the handler did before it asked.
  EXPECT_EQ(caption(kAsk), "asking");
  const Update update = session.update();
  ASSERT_TRUE(update.box);
  EXPECT_TRUE(update.box->opened);
  EXPECT_TRUE(update.box->focusOnYes);
  EXPECT_FALSE(session.update().box->opened);

  // Every route to a screen is closed while the box waits.
  session.click(front(), kTell.view());
  session.activate(front(), kLeave.view());
  session.closeBox(front());
  press(front(), kKeyEscape);
  app.showHelp();
  app.replaceAll("Greeting");
  EXPECT_EQ(app.front()->name(), "Asking");
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(app.ended());

  // An answer to another box is dropped; the box's own is taken once.
  const int box = app.openBox()->id;
  session.answerBox(box + 1, true);
  EXPECT_TRUE(app.openBox());
  session.answerBox(box, false);
  session.answerBox(box, true);
  EXPECT_EQ(events, std::vector<std::string>{"no"});
  EXPECT_EQ(caption(kAsk), "answered");
  EXPECT_FALSE(session.update().box);
  // Input reaches the screen again.
  session.click(front(), kTell.view());
  EXPECT_TRUE(app.openBox());
}

TEST_F(OpenBoxTest, BoxesOfOneEventShowInTurnAndHandOffsWaitForThem) {
  session.click(front(), kTell.view());
  EXPECT_EQ(app.openBox()->text, "一");
  session.answerBox(app.openBox()->id, true);
  EXPECT_EQ(app.openBox()->text, "二");
  EXPECT_TRUE(session.update().box->opened);
  session.answerBox(app.openBox()->id, true);
  EXPECT_FALSE(app.openBox());
  EXPECT_EQ(events, (std::vector<std::string>{"first closed", "second closed"}));

  // A screen that tells as it opens: the screen left is gone, the new one waits on its box.
  events.clear();
  session.click(front(), kLeave.view());
  EXPECT_EQ(app.front()->name(), "Greeting");
  EXPECT_EQ(app.screens().size(), 1u);
  EXPECT_EQ(app.openBox()->text, "ようこそ");
  session.answerBox(app.openBox()->id, true);
  EXPECT_EQ(events, (std::vector<std::string>{"greeting loads", "welcome closed"}));
}

// Keys pressed on the box, from its own window, answer it; a key already down when the box
// appeared answers nothing until it has been let go, whatever the platform says of its repeats.
TEST_F(OpenBoxTest, TheBoxsKeysAnswerItAndAHeldKeyDoesNot) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // pressed on the box after the held Space has been let go
    const char* answer;
  };
  const std::vector<Case> cases = {
      {"Enter says はい", {kKeyEnter}, "yes"},
      {"Space says はい", {kKeySpace}, "yes"},
      {"Escape says いいえ", {kKeyEscape}, "no"},
      {"Tab then Enter says いいえ", {kKeyTab, kKeyEnter}, "no"},
      {"Tab twice then Space says はい", {kKeyTab, kKeyTab, kKeySpace}, "yes"},
      {"Right then Space says いいえ", {kKeyRight, kKeySpace}, "no"},
      {"Right, Left then Enter says はい", {kKeyRight, kKeyLeft, kKeyEnter}, "yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Space on the focused Ask button, held down.
    session.focusMovedTo(front(), kAsk.view());
    press(front(), kKeySpace);
    ASSERT_TRUE(app.openBox());
    session.update();
    press(kBoxWindow, kKeySpace, true);
    press(kBoxWindow, kKeySpace);
    EXPECT_TRUE(app.openBox());
    session.keyUp(kBoxWindow, kKeySpace);
    for (size_t i = 0; i < c.keys.size(); ++i) {
      press(kBoxWindow, c.keys[i]);
      session.keyUp(kBoxWindow, c.keys[i]);
      if (c.keys[i] == kKeyTab || c.keys[i] == kKeyRight || c.keys[i] == kKeyLeft) {
        const Update update = session.update();
        ASSERT_TRUE(update.box);
        EXPECT_TRUE(update.box->focusMoved);
      }
    }
    EXPECT_FALSE(app.openBox());
    EXPECT_EQ(events, std::vector<std::string>{c.answer});
  }
}

TEST_F(OpenBoxTest, AMessageIsClosedByEnterSpaceOrEscape) {
  for (int key : {kKeyEnter, kKeySpace, kKeyEscape}) {
    events.clear();
    session.click(front(), kTell.view());
    press(kBoxWindow, key);
    session.keyUp(kBoxWindow, key);
    press(kBoxWindow, key);
    session.keyUp(kBoxWindow, key);
    EXPECT_EQ(events, (std::vector<std::string>{"first closed", "second closed"})) << key;
  }
}

}  // namespace
}  // namespace tv
