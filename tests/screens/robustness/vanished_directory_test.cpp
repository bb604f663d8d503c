// The working directory removed under the program: it goes on with the directory's relative
// name, and the first load or save fails with its box; the program never stops on its own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "screens/registry.h"
#include "screens/screen_names.h"
#include "script_services.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class VanishedDirectory : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "talveron-gone.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    ASSERT_EQ(chdir(pattern.c_str()), 0);
    GameState hero;
    hero.set(location, 1);
    hero.heroName = "アレン";
    ASSERT_TRUE(saveGame(".", hero, [](int n) { return n; }));
    gone_ = pattern;
  }
  void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }

  const fs::path previous_ = fs::current_path();
  fs::path gone_;
  scenario::ScriptDialogs dialogs_;
  scenario::ScriptRandom random_;
};

TEST_F(VanishedDirectory, ASaveFailsWithItsBox) {
  App app({dialogs_, random_, saveFolder(".")}, gameScreens());
  app.replaceAll(screens::kVillage);
  ASSERT_EQ(app.front()->name(), screens::kVillage);
  fs::remove_all(gone_);
  app.click(app.front()->id(), "Image3");  // save and quit
  EXPECT_EQ(dialogs_.latest(), std::string(kSaveFailedText));
  EXPECT_TRUE(app.ended());
}

TEST_F(VanishedDirectory, ContinueFailsWithTheLoadBox) {
  fs::remove_all(gone_);
  App app({dialogs_, random_, saveFolder(".")}, gameScreens());
  app.start();
  app.click(app.front()->id(), "ボタンcontinue");
  EXPECT_EQ(dialogs_.latest(), std::string(kLoadFailedText));
  EXPECT_TRUE(app.ended());
}

}  // namespace
}  // namespace tv
