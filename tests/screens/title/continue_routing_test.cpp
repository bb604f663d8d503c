#include <gtest/gtest.h>

#include <string>

#include "screens/title/title_screen.h"

namespace tv {
namespace {

TEST(TitleContinue, RoutesByLocation) {
  const std::pair<int, const char*> routes[] = {
      {0, "呪紋師の集落"}, {1, "呪紋師の集落"}, {2, "精霊の洞窟"}, {3, "大陸へ"},
      {4, nullptr},        {-1, nullptr},       {32767, nullptr},
  };
  for (const auto& [location, screen] : routes) {
    const char* routed = continueScreenFor(location);
    if (screen) {
      ASSERT_NE(routed, nullptr) << location;
      EXPECT_EQ(std::string(routed), screen) << location;
    } else {
      EXPECT_EQ(routed, nullptr) << location;
    }
  }
}

}  // namespace
}  // namespace tv
