#include "ui/control_name.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace tv {
namespace {

// A screen names its controls only through constants: neither a bare literal nor a string
// made at run time turns into a control name by itself.
static_assert(!std::is_convertible_v<const char (&)[5], ControlName>);
static_assert(!std::is_convertible_v<std::string, ControlName>);
static_assert(!std::is_convertible_v<std::string_view, ControlName>);

TEST(ControlNameTest, NamesMadeAtCompileTimeSpellWhatTheyJoin) {
  constexpr auto portraits = numberedNames<9>(ControlName{"顔絵表示"});
  constexpr auto pictures = numberedNames<14>(ControlName{"精神体"});
  constexpr auto joined = ControlName{"技A"} + "欄";
  const std::pair<ControlName, std::string_view> cases[] = {
      {portraits[0], "顔絵表示1"}, {portraits[8], "顔絵表示9"}, {pictures[9], "精神体10"},
      {pictures[13], "精神体14"},  {joined, "技A欄"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(name.view(), text);
  EXPECT_TRUE(joined == std::string_view("技A欄"));
  EXPECT_FALSE(joined == std::string_view("技A"));
}

}  // namespace
}  // namespace tv
