// Every registered screen's control table: unique names, every control inside its screen's
// client area (or its frame), every picture in the asset set.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "headless_game.h"

namespace tv {
namespace {

TEST(ControlTables, EveryScreenIsWellFormed) {
  testing::HeadlessGame game;
  for (const auto& [name, factory] : gameScreens().screens) {
    SCOPED_TRACE(name);
    // Construction refuses two controls of one name.
    std::unique_ptr<Screen> screen;
    ASSERT_NO_THROW(screen = factory(game.app()));
    EXPECT_EQ(screen->name(), name);
    std::set<std::string> names;
    for (const Control& c : screen->controls()) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(names.insert(c.name).second);
      int width = screen->widthTwips();
      int height = screen->heightTwips();
      if (!c.parent.empty()) {
        const Control* holder = screen->find(c.parent);
        ASSERT_NE(holder, nullptr) << "its frame " << c.parent << " comes later or is missing";
        EXPECT_TRUE(names.count(c.parent)) << "a frame comes before what it holds";
        width = holder->rect.width;
        height = holder->rect.height;
      }
      EXPECT_GE(c.rect.left, 0);
      EXPECT_GE(c.rect.top, 0);
      EXPECT_GT(c.rect.width, 0);
      EXPECT_GT(c.rect.height, 0);
      EXPECT_LE(c.rect.left + c.rect.width, width);
      EXPECT_LE(c.rect.top + c.rect.height, height);
      if (!c.picture.empty()) {
        EXPECT_TRUE(
            std::filesystem::exists(std::string(TALVERON_ASSETS_DIR) + "/" + c.picture + ".svg"))
            << "picture " << c.picture;
      }
    }
  }
}

}  // namespace
}  // namespace tv
