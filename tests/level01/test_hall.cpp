// The hall and its close-ups: the trapdoor, the sun-and-moon drawer, the feather drawer and the
// loose items, played through real taps on a real stage.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level01::test {
namespace {

TEST(Hall, ANewGameBeginsInTheHallWithAnEmptyBar) {
  Harness h;
  h.enter();
  h.play();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.itemsInBar(), 0);
  h.tap("zoom1");
  h.settle();
  EXPECT_EQ(h.label(), "zoom1");
  h.tap("psymbol9");
  h.settle();
  EXPECT_TRUE(h.inBar(Stone1));
  EXPECT_TRUE(h.level().woodenstand_taken[1]);
  h.tap("downbtn");
  h.settle();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(h.at("psymbol9").visible());
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::level01::test
