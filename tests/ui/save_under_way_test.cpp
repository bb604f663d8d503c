// A screen change's save still on its way when the next screen opens: whatever comes next (a
// box, a save, the next event) waits for it, and when it fails the program ends as it would have
// had the save failed at once, showing nothing the next screen asked for.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "state/save_store.h"
#include "ui/app.h"
#include "ui/dialogs.h"

namespace tv {
namespace {

std::vector<std::string> events;

// The save in memory; a save started for a screen change lands (or fails, where `fails`) only
// when it is waited for.
class LateStore : public MemorySaveStore {
 public:
  std::future<bool> startSave(const GameState& state, const FillerSource& fillers) override {
    events.push_back("save started");
    return std::async(std::launch::deferred, [this, state, fillers] {
      const bool landed = !fails && MemorySaveStore::save(state, fillers);
      events.push_back(landed ? "save landed" : "save failed");
      return landed;
    });
  }
  bool save(const GameState& state, const FillerSource& fillers) override {
    events.push_back("saved at once");
    return MemorySaveStore::save(state, fillers);
  }
  bool fails = false;
};

// Each box noted and answered as it opens, questions with はい.
struct NotedBoxes : BoxHost {
  void opened(App& app) override {
    const Box box = *app.openBox();
    events.push_back((box.yesNo ? "asked " : "box ") + box.text);
    app.answerBox(box.id, true);
  }
};

// What the next screen does as it opens, after reading the record.
enum class OnOpening { Nothing, Box, Save };

const ControlName kGo{"Go"};

class Leaving : public Screen {
 public:
  explicit Leaving(App& app) : Screen(app, "Leaving", "Leaving", 3000, 3000) {
    add(button(kGo, {0, 0, 1000, 400}, "go"));
    on(kGo, [this] {
      record_.set(slot::gold, 7);
      switchScreen("Next");
    });
  }
  void load() override { loadGame(); }
};

class Next : public Screen {
 public:
  static inline OnOpening onOpening = OnOpening::Nothing;
  explicit Next(App& app) : Screen(app, "Next", "Next", 3000, 3000) {}
  void load() override {
    if (!loadGame()) return;
    events.push_back("opened with gold " + std::to_string(record_[slot::gold]));
    if (onOpening == OnOpening::Box) app().dialogs().message("ようこそ");
    if (onOpening == OnOpening::Save) {
      record_.set(slot::gold, 8);
      saveGame();
    }
  }
};

const ScreenRegistry& screens() {
  static const ScreenRegistry registry = {
      "Leaving",
      {{"Leaving", [](App& app) { return std::make_unique<Leaving>(app); }},
       {"Next", [](App& app) { return std::make_unique<Next>(app); }}}};
  return registry;
}

struct Random0 : Random {
  int roll(int) override { return 1; }
  void reseed() override {}
};

class SaveUnderWayTest : public ::testing::TestWithParam<bool> {
 protected:
  SaveUnderWayTest() {
    store->MemorySaveStore::save(GameState{}, [](int n) { return n; });
    app.start();
    events.clear();
    store->fails = GetParam();
  }
  void go() { app.click(app.front()->id(), kGo.view()); }
  int savedGold() const { return (*store->MemorySaveStore::load())[slot::gold]; }

  std::shared_ptr<LateStore> store = std::make_shared<LateStore>();
  NotedBoxes boxes;
  Random0 random;
  App app{{boxes, random, store}, screens()};
};

std::vector<std::string> failedEnd(std::vector<std::string> before) {
  before.insert(before.end(), {"save failed", std::string("box ") + kSaveFailedText});
  return before;
}

TEST_P(SaveUnderWayTest, TheNextScreenOpensOnTheRecordBeforeItLands) {
  Next::onOpening = OnOpening::Nothing;
  go();
  EXPECT_EQ(events, (std::vector<std::string>{"save started", "opened with gold 7"}));
  ASSERT_EQ(app.front()->name(), "Next");
  app.settle();
  EXPECT_EQ(app.ended(), GetParam());
  if (GetParam()) {
    EXPECT_EQ(events, failedEnd({"save started", "opened with gold 7"}));
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.screens().empty());
    EXPECT_EQ(savedGold(), 0);
  } else {
    EXPECT_EQ(events.back(), "save landed");
    EXPECT_EQ(savedGold(), 7);
  }
}

TEST_P(SaveUnderWayTest, ABoxOfTheNextScreenWaitsForTheSave) {
  Next::onOpening = OnOpening::Box;
  go();
  if (GetParam()) {
    EXPECT_EQ(events, failedEnd({"save started", "opened with gold 7"}));
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.screens().empty());
  } else {
    EXPECT_EQ(events, (std::vector<std::string>{"save started", "opened with gold 7", "save landed",
                                                "box ようこそ"}));
  }
}

TEST_P(SaveUnderWayTest, ASaveOfTheNextScreenWaitsAndIsNeverWrittenAfterAFailure) {
  Next::onOpening = OnOpening::Save;
  go();
  if (GetParam()) {
    EXPECT_EQ(events, failedEnd({"save started", "opened with gold 7"}));
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(savedGold(), 0);
  } else {
    EXPECT_EQ(events, (std::vector<std::string>{"save started", "opened with gold 7", "save landed",
                                                "saved at once"}));
    EXPECT_EQ(savedGold(), 8);
  }
}

TEST_P(SaveUnderWayTest, TheNextEventWaitsForTheSave) {
  Next::onOpening = OnOpening::Nothing;
  go();
  app.replaceAll("Leaving");
  if (GetParam()) {
    EXPECT_EQ(events, failedEnd({"save started", "opened with gold 7"}));
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.screens().empty());
  } else {
    EXPECT_EQ(events,
              (std::vector<std::string>{"save started", "opened with gold 7", "save landed"}));
    ASSERT_EQ(app.front()->name(), "Leaving");
    EXPECT_EQ((*app.front()->record())[slot::gold], 7);
  }
}

INSTANTIATE_TEST_SUITE_P(LandingOrFailing, SaveUnderWayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Failing" : "Landing"; });

}  // namespace
}  // namespace tv
