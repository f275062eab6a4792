// The fifth stone in its hole: half a second later the close-up is entered anew with its lock
// armed. An inner view opened in that half second is never left for it.
#include "fixture.h"

namespace qv::level09::test {
namespace {

// Four stones in their holes, all five once in their sockets, the fifth and the second clue paper
// in the bar.
struct FourHoles : ::testing::Test {
  Temple game{savedGame([] {
    amf::Object record = fourStonesInHoles();
    record["cluepaper2"] = true;
    record["inven2"] = slotEntry(CluePaper2);
    return record;
  }())};
  Level9& l() { return game.level(); }
  void SetUp() override {
    game.continueGame();
    ASSERT_EQ(game.label(), "zoom7");
    // With the five in their sockets once, the holes' close-up has armed its lock already: the
    // fifth hole is what is left to see.
    game.use(Stone5, "puzz7");
    ASSERT_TRUE(l().hstone_hit[5]);
    ASSERT_TRUE(l().puzzlesolved[16]);
    ASSERT_TRUE(l().inputLocked());
  }
};

// The entry sets the flag that arms the lock: before it, nothing does.
TEST_F(FourHoles, TheCloseUpIsEnteredAnewHalfASecondLater) {
  game.wait(450);
  EXPECT_FALSE(l().puzzlesolved[36]);
  game.wait(100);
  game.settle();
  EXPECT_EQ(game.label(), "zoom7");
  EXPECT_TRUE(l().puzzlesolved[36]);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(FourHoles, AnInnerViewOpenedMeanwhileIsNotLeftAndItsCloseEntersTheHolesAnew) {
  for (int t = 0; t < 450 && l().inputLocked(); t += 10) game.wait(10);
  ASSERT_FALSE(l().inputLocked());  // the hole has played in
  game.tap("hud.mcContent.mcContainer.i1");
  ASSERT_EQ(game.label(), "iner5");
  game.wait(1000);
  EXPECT_EQ(game.label(), "iner5");
  EXPECT_FALSE(game.at("hud.mcContent.mcContainer.i1").visible());
  game.tap("closeBtn");
  game.settle();
  EXPECT_EQ(game.label(), "zoom7");
  EXPECT_TRUE(game.at("hud.mcContent.mcContainer.i1").visible());
  EXPECT_TRUE(l().puzzlesolved[36]);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
