// The three chains, each a clip whose end moves the player on: the organ to the carousel, the
// rope to the glass cabinet, the top hat to the back tent, where the vanishing cabinet opens.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST_F(NewGame, TheLeverAndTheKnobSetTheCarouselTurning) {
  game().give(Lever);
  game().visit("zoom6");
  game().use(Lever, "puz6");
  EXPECT_TRUE(l().inputLocked());
  game().settle();
  Clip& organ = game().at("puz6");
  ASSERT_EQ(organ.frame(), 11);
  EXPECT_FALSE(l().inputLocked());
  game().tap("puz6.k1");
  EXPECT_TRUE(l().puzzlesolved[3]);
  EXPECT_FALSE(l().inputLocked());  // the organ plays on with input free
  ASSERT_TRUE(game().reaches("zoom7"));
  EXPECT_TRUE(l().inputLocked());  // the carousel turns
  game().settle();
  EXPECT_TRUE(l().puzzlesolved[4]);
  EXPECT_FALSE(l().inputLocked());
  game().tap("puz7.obj6");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Star6}));
  game().visit("zoom6");  // played: it stays
  EXPECT_EQ(game().label(), "zoom6");
  EXPECT_EQ(game().failures(), 0);
}

// Left while the organ played after the knob, the yard's copy runs it on to the carousel.
TEST_F(NewGame, TheYardsCopyOfTheOrganLeadsOnToTheCarousel) {
  l().i_hit[5] = true;
  l().puzzlesolved[3] = true;
  game().visit("main2");
  EXPECT_EQ(game().label(), "zoom7");
  game().settle();
  EXPECT_TRUE(l().puzzlesolved[4]);
  EXPECT_EQ(game().failures(), 0);
}

// The wagon yard's own ways: back into the big top and round to the back tent, each with the
// arrow sound.
TEST_F(NewGame, TheYardsOwnWaysLeadToTheirRooms) {
  for (const auto& [way, room] : {std::pair{"bmain1", "main1"}, std::pair{"dmain3", "main3"}}) {
    game().visit("main2");
    const int arrows = game().played("quor_arrowsnd");
    game().tap(way);
    EXPECT_EQ(game().label(), room) << way;
    EXPECT_EQ(game().played("quor_arrowsnd"), arrows + 1) << way;
  }
  EXPECT_EQ(game().failures(), 0);
}

TEST_F(NewGame, TheKnifeLeadsToTheGlassCabinetOnce) {
  game().give(Knife);
  game().visit("zoom12");
  game().use(Knife, "puz12");
  ASSERT_TRUE(game().reaches("zoom10"));
  game().settle();
  EXPECT_TRUE(l().puzzlesolved[17]);
  game().tap("puz10.obj10");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Diamond}));

  game().visit("zoom12");
  EXPECT_EQ(game().label(), "zoom12");
  // The tent's copy shows the cabinet bare, the way in, and no jewel.
  game().visit("main3");
  Clip& rope = game().at("puz12");
  EXPECT_EQ(rope.frame(), rope.totalFrames());
  EXPECT_FALSE(rope.at("obj10").visible());
  EXPECT_TRUE(game().reachable("puz12.zoom10"));
  game().tap("puz12.zoom10");
  EXPECT_EQ(game().label(), "zoom10");
  EXPECT_EQ(game().failures(), 0);
}

// The hat's end leads to the tent once; there the cabinet opens under the input lock, and the
// tent's own copy of the open hat leads nowhere.
TEST_F(NewGame, TheWandOpensTheVanishingCabinetInTheTent) {
  game().give(MagicStick);
  game().visit("zoom23");
  game().use(MagicStick, "puz23");
  ASSERT_TRUE(game().reaches("main3"));
  EXPECT_TRUE(l().inputLocked());
  Clip& cabinet = game().at("puz24");
  EXPECT_TRUE(cabinet.playing());
  game().settle();
  EXPECT_EQ(game().label(), "main3");
  EXPECT_TRUE(l().puzzlesolved[10]);
  EXPECT_FALSE(l().inputLocked());
  game().visit("zoom24");
  EXPECT_EQ(game().at("puz24").frame(), game().at("puz24").totalFrames());
  game().visit("zoom23");
  EXPECT_EQ(game().label(), "zoom23");
  EXPECT_EQ(game().failures(), 0);
}

}  // namespace
}  // namespace qv::level11::test
