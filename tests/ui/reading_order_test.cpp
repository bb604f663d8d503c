#include "ui/reading_order.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct OrderCase {
  const char* what;
  std::vector<Rect> places;  // left, top, width, height, in pixels
  std::vector<size_t> order;
};

class ReadingOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderTest, ReadsRowByRowFromTheTopAndLeftToRight) {
  EXPECT_EQ(readingOrder(GetParam().places), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ReadingOrderTest,
    testing::Values(
        OrderCase{"a column", {{0, 40, 10, 20}, {0, 0, 10, 20}, {0, 20, 10, 20}}, {1, 2, 0}},
        // A control whose top lies in the upper half of the row's first joins its row, and the
        // row reads from the left; one just below that half starts the next row.
        OrderCase{"rows", {{50, 9, 10, 20}, {0, 0, 10, 20}, {20, 10, 10, 20}}, {1, 0, 2}},
        // Controls at one place (the options of a frame) keep the order of the table.
        OrderCase{"one place", {{0, 0, 10, 20}, {0, 0, 10, 20}, {0, 0, 10, 20}}, {0, 1, 2}},
        // A tall first control makes a tall row; in it, one left edge reads the upper first.
        OrderCase{"a tall row", {{0, 0, 10, 60}, {30, 25, 10, 5}, {30, 5, 10, 5}}, {0, 2, 1}},
        OrderCase{"no controls", {}, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
}  // namespace tv
