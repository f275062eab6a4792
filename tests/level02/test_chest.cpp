// The captain's chest: four compass dials of eight points each, set by the chart's roses.
#include <gtest/gtest.h>

#include <array>

#include "fixture.h"

namespace qv::level02::test {
namespace {

void setDials(Cove& cove, std::array<int, 4> points) {
  for (int k = 1; k <= 4; ++k) cove.turn("zm24_mc.N" + std::to_string(k), points[k - 1]);
}

// The anchor and the wheel read the same either way round; every point of the eight is a
// position, and the lid rises 300 ms after the last turn.
TEST_F(NewGame, TheChestOpensOnEitherReadingOfTheSymmetricRoses) {
  for (std::array<int, 4> answer : {std::array{3, 2, 5, 6}, std::array{7, 6, 5, 6}}) {
    l().puzzlesolved[10] = false;
    cove.show("main6");
    cove.show("zoom24");
    setDials(cove, {8, 8, 8, 8});
    EXPECT_FALSE(l().puzzlesolved[10]);
    setDials(cove, {answer[0], answer[1], answer[2], answer[3] - 1});
    cove.tap("zm24_mc.N4");
    EXPECT_TRUE(l().puzzlesolved[10]);
    EXPECT_EQ(cove.at("zm24_mc").frame(), 1);
    EXPECT_EQ(cove.played("quor_click"), 0);
    cove.wait(320);
    EXPECT_GT(cove.at("zm24_mc").frame(), 1);
    cove.settle();
    EXPECT_TRUE(cove.at("zm24_mc.oc").visible());
  }
}

TEST_F(NewGame, LeavingBeforeTheLidRisesKeepsTheChestSolved) {
  cove.show("zoom24");
  setDials(cove, {3, 6, 5, 5});
  cove.tap("zm24_mc.N4");
  ASSERT_TRUE(l().puzzlesolved[10]);
  cove.tap("downbtn");
  cove.settle();
  EXPECT_EQ(cove.label(), "main6");
  cove.tap("zoom24");
  cove.settle();
  EXPECT_EQ(cove.at("zm24_mc").frame(), cove.at("zm24_mc").totalFrames());
  cove.tap("zm24_mc.oc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(Statue20));
}

}  // namespace
}  // namespace qv::level02::test
