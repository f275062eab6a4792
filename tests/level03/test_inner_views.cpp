// The carved box and the lemon, opened from the bar: what each holds, and when the emptied item
// leaves the bar.
#include "fixture.h"

namespace qv::level03::test {
namespace {

void closeView(Farm& farm) {
  farm.tap("closeBtn");
  farm.settle();
}

// One tap slides the lid out, input left free; closed before the star is taken the box stays in
// the bar and shows the star again, closed after it the emptied box goes.
TEST_F(NewGame, TheCarvedBoxLeavesTheBarOnceItsStarIsTaken) {
  farm.give(CarvedBox, l().box_taken);
  farm.show("zoom21");
  farm.pressItem(CarvedBox);
  farm.settle();
  ASSERT_EQ(farm.label(), "iner2");
  farm.tap("ibox");
  EXPECT_TRUE(l().ibox_click);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_FALSE(farm.at("ibox").handCursor()) << "one tap opens it";
  farm.settle();
  closeView(farm);
  EXPECT_EQ(farm.label(), "zoom21");
  EXPECT_TRUE(farm.inBar(CarvedBox));

  farm.pressItem(CarvedBox);
  farm.settle();
  EXPECT_EQ(farm.at("ibox").frame(), farm.at("ibox").totalFrames());
  farm.tap("ibox.star");
  farm.settle();
  EXPECT_TRUE(farm.inBar(WoodStar));
  closeView(farm);
  EXPECT_EQ(farm.label(), "zoom21");
  EXPECT_FALSE(farm.inBar(CarvedBox));
  EXPECT_TRUE(farm.inBar(WoodStar));
  EXPECT_EQ(farm.failures(), 0);
}

// Saved with the lemon's view open after its sun was taken, the game comes back where the view
// was opened from, without the lemon.
TEST_F(NewGame, AGameSavedInTheLemonsViewAfterItsSunComesBackWithoutTheLemon) {
  farm.give(Lemon, l().orange_taken);
  farm.give(Knife, l().knife_taken);
  farm.show("zoom27");
  farm.pressItem(Lemon);
  farm.settle();
  ASSERT_EQ(farm.label(), "iner3");
  farm.use(Knife, "iorange.o");
  farm.settle();
  farm.tap("iorange.symbol4");
  farm.settle();
  ASSERT_TRUE(l().symbol_taken[4]);
  l().saveData();

  Farm again(farm.run().storage());
  again.continueGame();
  EXPECT_EQ(again.label(), "zoom27");
  EXPECT_FALSE(again.inBar(Lemon));
  EXPECT_TRUE(again.inBar(SunMedal));
  EXPECT_EQ(again.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
