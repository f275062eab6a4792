// The shore: the letter, the steps to the boathouse, the boat that sails across to the islet,
// and the rockfall and hatch as the shore shows them.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level02::test {
namespace {

bool at(Clip& c, double x, double y) {
  return c.x() == x && c.y() == y;
}

TEST_F(NewGame, TheLetterIsPutAwayOnceAndStaysAwayAfterContinue) {
  ASSERT_EQ(cove.label(), "main1");
  cove.tap("pop_up.talmoClose");
  cove.settle();
  EXPECT_TRUE(l().puzzlesolved[50]);
  EXPECT_TRUE(at(cove.at("pop_up"), 456, 958));
  l().saveData();
  Cove again(cove.storage());
  again.run().enter();
  again.run().cont();
  ASSERT_EQ(again.label(), "main1");
  EXPECT_TRUE(at(again.at("pop_up"), 456, 958));
}

// The steps lead to the boathouse's door until it is open; then straight in, and the boat can
// be reached. Each arrival places the links afresh.
TEST_F(NewGame, TheStepsAndTheBoatFollowTheBoathouseDoor) {
  cove.tap("pop_up.talmoClose");
  const double mainX = cove.at("main2").x(), mainY = cove.at("main2").y();
  EXPECT_TRUE(at(cove.at("bmain3"), -144, 277));
  EXPECT_TRUE(at(cove.at("zoom30"), -144, 277));
  cove.show("main2");
  cove.tap("main2_mc");
  cove.settle();
  EXPECT_TRUE(l().puzzlesolved[1]);
  cove.tap("main2_mc.main3");
  cove.settle();
  ASSERT_EQ(cove.label(), "main3");
  cove.tap("bmain1");
  cove.settle();
  ASSERT_EQ(cove.label(), "main1");
  EXPECT_TRUE(at(cove.at("main2"), -144, 277));
  EXPECT_TRUE(at(cove.at("zoom30"), 182, 290));
  EXPECT_FALSE(at(cove.at("bmain3"), -144, 277));
  EXPECT_FALSE(at(cove.at("main2"), mainX, mainY));
  cove.tap("bmain3");
  cove.settle();
  EXPECT_EQ(cove.label(), "main3");
}

// A game saved with the oar in the boat but the shore not seen since: the next arrival sails it
// from where the close-up left it, once; later arrivals show it across, input free.
TEST_F(NewGame, TheBoatSailsOnceOnTheFirstArrivalAfterTheOar) {
  l().boat1_hit = true;
  l().boat2_hit = true;
  cove.show("zoom31");
  cove.run().clip().jumpTo("main1");
  cove.wait(50);
  Clip& boat = cove.at("boat_mc");
  EXPECT_TRUE(l().puzzlesolved[24]);
  EXPECT_GE(boat.frame(), 28);
  EXPECT_TRUE(boat.playing());
  cove.settle();
  EXPECT_EQ(boat.frame(), boat.totalFrames());
  cove.show("zoom31");
  cove.show("main1");
  EXPECT_EQ(cove.at("boat_mc").frame(), cove.at("boat_mc").totalFrames());
  EXPECT_FALSE(cove.at("boat_mc").playing());
  EXPECT_FALSE(l().inputLocked());
}

// The shore shows the boat as its close-up left it: drifting, then hauled in alongside with the
// Button on it (drawn by the boat's frame, the loose Button hidden), then without the Button.
TEST_F(NewGame, TheShoresBoatLiesAsTheRopeLeftIt) {
  struct Case {
    bool rope, taken;
    int frame;
    bool looseButton;
  };
  for (const Case& c :
       {Case{false, false, 1, true}, Case{true, false, 26, false}, Case{true, true, 27, false}}) {
    l().boat1_hit = c.rope;
    l().button_taken2 = c.taken;
    cove.show("zoom31");
    cove.show("main1");
    EXPECT_EQ(cove.at("boat_mc").frame(), c.frame) << c.rope << c.taken;
    EXPECT_FALSE(cove.at("boat_mc").playing());
    EXPECT_EQ(cove.at("red_but").visible(), c.looseButton) << c.rope << c.taken;
    EXPECT_FALSE(l().puzzlesolved[24]);
  }
}

// The shore and the hatch's close-up beside the rockfall both show the rock as the player left it.
TEST_F(NewGame, TheShoreAndTheHatchShowTheRockfallAsItStands) {
  struct Case {
    bool bomb, match, blue, red;
    int frame;  // 0: the last
  };
  for (const char* view : {"main1", "zoom36"}) {
    for (const Case& c : {Case{false, false, false, false, 1}, Case{true, false, false, false, 13},
                          Case{true, true, true, false, 0}, Case{true, true, false, true, 0}}) {
      l().bomb_Hit = c.bomb;
      l().firestick_Hit = c.match;
      l().button_Hit1 = c.blue;
      l().button_Hit2 = c.red;
      cove.show("zoom31");
      cove.show(view);
      Clip& rock = cove.at("zm34_mc");
      EXPECT_EQ(rock.frame(), c.frame ? c.frame : rock.totalFrames()) << view;
      if (c.frame) continue;
      EXPECT_EQ(rock.at("n1").visible(), c.blue) << view;
      EXPECT_EQ(rock.at("n2").visible(), c.red) << view;
    }
  }
}

}  // namespace
}  // namespace qv::level02::test
