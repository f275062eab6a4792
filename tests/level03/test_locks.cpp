// The kitchen's two dial boxes: each opens to its clue only once the clue has been seen; the trap
// box's opening takes the big torn corner out of the bar, and nothing opened after it takes more.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level03::test {
namespace {

void setDials(Farm& farm, const std::string& box, std::initializer_list<int> faces) {
  int k = 1;
  for (int face : faces) farm.turn(box + ".N" + std::to_string(k++), face);
}

TEST_F(NewGame, TheColourBoxOpensOnlyOnceThePlantingBoardHasBeenSeen) {
  farm.walkTo("main3", "zoom14");
  setDials(farm, "colorbox", {2, 4, 1, 3});
  EXPECT_FALSE(l().puzzlesolved[2]);
  EXPECT_EQ(farm.at("colorbox").frame(), 1);
  farm.walkTo("main2", "zoom13");
  EXPECT_TRUE(l().colorclue_saw);
  farm.walkTo("main3", "zoom14");
  setDials(farm, "colorbox", {2, 4, 1, 3});  // the dials stood on their first faces again
  ASSERT_TRUE(l().puzzlesolved[2]);
  EXPECT_EQ(farm.played("quor_slide"), 1);
  farm.settle();
  farm.tap("colorbox.coin4");
  farm.settle();
  EXPECT_TRUE(farm.inBar(Coin4));
  EXPECT_EQ(farm.failures(), 0);
}

TEST_F(NewGame, TheTrapBoxTakesTheTornCornerAndTheColourBoxAfterItTakesNothing) {
  farm.give(TornCorner, l().bp_taken[1]);
  farm.give(Gourd, l().pear_taken);
  l().trapclue_saw = true;
  l().colorclue_saw = true;
  farm.walkTo("main3", "zoom18");
  setDials(farm, "trapbox", {4, 3, 2, 1});
  ASSERT_TRUE(l().puzzlesolved[3]);
  EXPECT_FALSE(farm.inBar(TornCorner));
  EXPECT_EQ(l().inventory().slotOf(Gourd), 1);
  farm.settle();
  farm.tap("trapbox.coin5");
  farm.settle();
  farm.walkTo("main3", "zoom14");
  setDials(farm, "colorbox", {2, 4, 1, 3});
  ASSERT_TRUE(l().puzzlesolved[2]);
  farm.settle();
  EXPECT_EQ(l().inventory().slotOf(Gourd), 1);
  EXPECT_EQ(l().inventory().slotOf(Coin5), 2);
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
