#include "ui/app.h"

#include <gtest/gtest.h>

#include "../screens/headless_game.h"

namespace tv {
namespace {

using testing::HeadlessGame;

// A screen that hands over to another one and checks it is still alive afterwards.
class Relay : public Screen {
 public:
  static inline int alive = 0;
  static inline int loads = 0;

  Relay(App& app, const char* name, const char* next)
      : Screen(app, name, name, 1500, 1500), next_(next) {
    ++alive;
    add(button(ControlName{"Go"}, {0, 0, 750, 375}, "go"));
    add(button(ControlName{"Quit"}, {0, 375, 750, 375}, "quit"));
    add(button(ControlName{"Hidden"}, {0, 750, 750, 375}, "hidden").hidden());
    add(frame(ControlName{"Frame"}, {750, 0, 750, 1500}).disabled());
    add(option(ControlName{"A"}, {0, 0, 600, 300}, "a").in(ControlName{"Frame"}).checked());
    add(option(ControlName{"B"}, {0, 300, 600, 300}, "b").in(ControlName{"Frame"}));
    on(ControlName{"Go"}, [this] {
      this->app().close(*this);
      this->app().open(next_);
      // Still here: the hand-off waits until this handler has returned.
      setCaption(ControlName{"Go"}, "still alive");
      ++clicksSeen;
    });
    on(ControlName{"Quit"}, [this] { this->app().endProgram(); });
    on(ControlName{"Hidden"}, [this] { ++clicksSeen; });
  }
  ~Relay() override { --alive; }
  void load() override { ++loads; }

  int clicksSeen = 0;

 private:
  const char* next_;
};

// Two relays: the title hands over to Two, and Two to a screen no build has.
ScreenRegistry relays() {
  return {"タイトル",
          {
              {"タイトル", [](App& a) { return std::make_unique<Relay>(a, "タイトル", "Two"); }},
              {"Two", [](App& a) { return std::make_unique<Relay>(a, "Two", "Nowhere"); }},
          }};
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() { Relay::alive = Relay::loads = 0; }

  const ScreenRegistry registry_ = relays();
  HeadlessGame game_{HeadlessGame::Save::InMemory, registry_};
};

TEST_F(AppTest, HandOffsHappenAfterTheHandlerAndLoadTheNextScreen) {
  App& app = game_.app();
  app.start();
  ASSERT_EQ(app.front()->name(), "タイトル");
  EXPECT_EQ(Relay::loads, 1);
  app.click(app.front()->id(), "Go");
  EXPECT_EQ(app.screens().size(), 1u);
  EXPECT_EQ(app.front()->name(), "Two");
  EXPECT_EQ(Relay::alive, 1);
  EXPECT_EQ(Relay::loads, 2);
  EXPECT_FALSE(app.ended());
}

TEST_F(AppTest, OpeningAScreenThisBuildLacksLeavesNoWindowAndEndsTheProgram) {
  App& app = game_.app();
  app.start();
  app.click(app.front()->id(), "Go");
  app.click(app.front()->id(), "Go");
  EXPECT_EQ(app.unknownScreens(), std::vector<std::string>{"Nowhere"});
  EXPECT_TRUE(app.screens().empty());
  EXPECT_TRUE(app.ended());
}

TEST_F(AppTest, HiddenAndDisabledControlsIgnoreClicks) {
  App& app = game_.app();
  app.start();
  auto& screen = static_cast<Relay&>(*app.front());
  app.click(screen.id(), "Hidden");
  EXPECT_EQ(screen.clicksSeen, 0);
  // B lies in a disabled frame: it stays unselected.
  app.click(screen.id(), "B");
  EXPECT_TRUE(screen.find("A")->selected);
  EXPECT_FALSE(screen.find("B")->selected);
  EXPECT_FALSE(screen.isActive(*screen.find("B")));
}

TEST_F(AppTest, EndingAndClosingTheLastScreen) {
  {
    App& app = game_.app();
    app.start();
    app.click(app.front()->id(), "Quit");
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.screens().empty());
  }
  game_.restart();
  App& app = game_.app();
  app.start();
  app.closeBox(app.front()->id());
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(Relay::alive, 0);
}

// A handler for a name the screen's table lacks could never run: the screen refuses it at once.
TEST_F(AppTest, AHandlerForAControlTheScreenLacksIsRefused) {
  struct Misspelt : Screen {
    explicit Misspelt(App& app) : Screen(app, "Misspelt", "Misspelt", 1500, 1500) {
      add(button(ControlName{"Go"}, {0, 0, 750, 375}, "go"));
      on(ControlName{"Go"}, [] {});
      on(ControlName{"G0"}, [] {});
    }
  };
  App& app = game_.app();
  EXPECT_THROW(Misspelt{app}, std::logic_error);
}

}  // namespace
}  // namespace tv
