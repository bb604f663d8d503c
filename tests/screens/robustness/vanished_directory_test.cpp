// The working directory removed under the program: it goes on with the directory's relative
// name, and the first load or save fails with its box; the program never stops on its own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class VanishedDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "talveron-gone.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    ASSERT_EQ(chdir(pattern.c_str()), 0);
    GameState hero;
    hero.set(slot::location, 1);
    hero.heroName = "アレン";
    game_.save(hero);
    gone_ = pattern;
  }
  void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }

  const fs::path previous_ = fs::current_path();
  fs::path gone_;
  testing::HeadlessGame game_{testing::HeadlessGame::Save::InWorkingDirectory};
};

TEST_F(VanishedDirectory, ASaveFailsWithItsBox) {
  game_.open(screens::kVillage);
  ASSERT_EQ(game_.front().name(), screens::kVillage);
  fs::remove_all(gone_);
  game_.click("Image3");  // save and quit
  EXPECT_EQ(game_.dialogs.latest(), std::string(kSaveFailedText));
  EXPECT_TRUE(game_.app().ended());
}

TEST_F(VanishedDirectory, ContinueFailsWithTheLoadBox) {
  fs::remove_all(gone_);
  game_.app().start();
  game_.click("ボタンcontinue");
  EXPECT_EQ(game_.dialogs.latest(), std::string(kLoadFailedText));
  EXPECT_TRUE(game_.app().ended());
}

}  // namespace
}  // namespace tv
