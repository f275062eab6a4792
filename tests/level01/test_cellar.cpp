// The cellar: the hearth that takes the two Stones and opens the alcove, the lever stand, and the
// amulet stand with its six buttons.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level01::test {
namespace {

struct Cellar : NewGame {
  // The alcove open and the Stick fitted to the lever, its animation not yet played.
  void fitTheStick() {
    l().obj_hit[1] = true;
    l().obj_hit[2] = true;
    h.give(Stick, l().woodenstand_taken[18]);
    h.show("zoom25");
    h.use(Stick, "stand7.hit");
  }
};

TEST_F(Cellar, TheTwoStonesFillTheHearthInEitherOrderAndOpenTheAlcove) {
  h.show("main3");
  EXPECT_TRUE(h.at("zoom4").visible());
  for (const char* hidden : {"zoom5", "zoom6", "zoom20", "zoom26", "zoom41"})
    EXPECT_FALSE(h.at(hidden).visible());
  EXPECT_EQ(h.at("dRoom").frame(), 1);
  h.give(Stone2, l().woodenstand_taken[2]);
  h.give(Stone1, l().woodenstand_taken[1]);
  h.show("zoom4");
  h.use(Stone2, "hit");  // the second kind first
  EXPECT_EQ(h.at("FPlace").frame(), 2);
  h.settle();
  EXPECT_TRUE(l().obj_hit[1]);
  EXPECT_EQ(h.at("FPlace").label(), "s2");
  EXPECT_TRUE(h.at("bck").visible());
  h.show("main3");
  EXPECT_EQ(h.at("dRoom.FPlace").label(), "s2");
  h.show("zoom4");
  EXPECT_EQ(h.at("FPlace").label(), "s2") << "a re-entry shows the one Stone";
  h.use(Stone1, "hit");
  EXPECT_EQ(h.at("FPlace").frame(), 6);
  h.settle();
  EXPECT_TRUE(l().obj_hit[2]);
  EXPECT_EQ(h.at("FPlace").label(), "s3");
  EXPECT_FALSE(h.at("bck").visible());
  EXPECT_FALSE(l().inputLocked());
  h.show("main3");
  EXPECT_EQ(h.at("dRoom").frame(), 2);
  for (const char* shown : {"zoom5", "zoom6", "zoom20", "zoom41", "zoom14"})
    EXPECT_TRUE(h.at(shown).visible());
  EXPECT_FALSE(h.at("zoom26").visible()) << "the last skull's spot waits for the lever";
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(Cellar, TheStickPullsTheLeverAndShowsTheLastSkullsSpot) {
  fitTheStick();
  EXPECT_TRUE(l().inputLocked());
  h.settle();
  EXPECT_TRUE(l().obj_hit[18]);
  EXPECT_FALSE(l().inputLocked());
  h.show("main3");
  EXPECT_TRUE(h.at("zoom26").visible());
  h.tap("zoom26");
  h.settle();
  h.tap("psymbol2");
  h.settle();
  EXPECT_TRUE(h.inBar(Skull19));
}

// The skull shown in the opened post is taken where it is seen; the hollow's close-up is then empty.
TEST_F(Cellar, TheSkullInTheOpenedPostIsTakenThereOnce) {
  fitTheStick();
  h.settle();
  ASSERT_TRUE(h.at("stand7.oc").visible());
  h.tap("stand7.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Skull19));
  EXPECT_FALSE(h.at("stand7.oc").visible());
  h.show("main3");
  EXPECT_FALSE(h.at("dRoom.stand7.oc").visible());
  h.show("zoom26");
  EXPECT_FALSE(h.at("psymbol2").visible());
  h.show("zoom25");
  EXPECT_FALSE(h.at("stand7.oc").visible()) << "a re-entry shows the post empty";
}

TEST_F(Cellar, TheAmuletBringsUpSixButtonsAndTheFirstHoldsADiamond) {
  l().obj_hit[1] = true;
  l().obj_hit[2] = true;
  h.give(Amulet, l().woodenstand_taken[13]);
  h.show("zoom20");
  h.use(Amulet, "stand8.hit");
  h.settle();
  ASSERT_TRUE(l().obj_hit[13]);
  h.tap("stand8.hit.b3");
  h.settle();
  EXPECT_TRUE(l().symbol_taken[3]);
  EXPECT_EQ(h.at("stand8.hit.b3").frame(), 2);
  EXPECT_EQ(h.itemsInBar(), 0) << "the other buttons hold nothing";
  h.tap("stand8.hit.b1");
  h.settle();
  h.show("main3");
  h.show("zoom20");
  EXPECT_EQ(h.at("stand8.hit.b3").frame(), 2);
  h.tap("stand8.hit.b1.oc");  // still offered until it is taken
  h.settle();
  EXPECT_TRUE(h.inBar(Diamond7));
  h.show("main3");
  const char* frames[] = {"dRoom.stand8.hit.b1", "dRoom.stand8.hit.b2", "dRoom.stand8.hit.b3"};
  EXPECT_EQ(h.at(frames[0]).frame(), 2);
  EXPECT_EQ(h.at(frames[1]).frame(), 1);
  EXPECT_EQ(h.at(frames[2]).frame(), 2);
  EXPECT_FALSE(h.at("dRoom.stand8.hit.b1.oc").visible());
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(Cellar, TheGrilleLiftsWithOneTapAndOnlyThenGivesItsDiamond) {
  h.show("zoom14");
  h.tap("psymbol7");
  h.settle();
  EXPECT_FALSE(h.inBar(Diamond14));
  h.tap("box10.hit");
  h.settle();
  EXPECT_TRUE(l().clickFin[10]);
  h.tap("psymbol7");
  h.settle();
  EXPECT_TRUE(h.inBar(Diamond14));
}

}  // namespace
}  // namespace qv::level01::test
