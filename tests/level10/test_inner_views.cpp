// The inner views: the rod leaves the bar only when its own view closes after the crank was
// taken; the tiles' view counts only with all three tiles; the cup takes the bowl only after the
// three gems.
#include "fixture.h"

namespace qv::level10::test {
namespace {

TEST_F(NewGame, TheBareRodLeavesWhenItsViewClosesOnceTheCrankIsTaken) {
  game().give(Lever1);
  game().give(LeverHead);
  game().give(CluePaper2);
  game().visit("main3");
  game().pressItem(Lever1);
  ASSERT_EQ(game().label(), "iner6");
  game().tap("closeBtn");  // nothing taken yet: the rod stays
  EXPECT_EQ(game().bar(), (std::vector<int>{Lever1, LeverHead, CluePaper2}));

  game().pressItem(Lever1);
  game().use(LeverHead, "iner6mc");
  EXPECT_TRUE(l().i_hit[28]);
  game().settle();
  game().tap("iner6mc.mc");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Lever1, CluePaper2, Lever2}));
  game().tap("closeBtn");
  EXPECT_EQ(game().label(), "main3");
  EXPECT_EQ(game().bar(), (std::vector<int>{CluePaper2, Lever2}));

  game().pressItem(CluePaper2);  // closing another view uses nothing up
  game().tap("closeBtn");
  EXPECT_EQ(game().bar(), (std::vector<int>{CluePaper2, Lever2}));
}

TEST_F(NewGame, TheTilesCountOnlyAllThreeTogether) {
  game().give(Symbol1);
  game().give(Symbol3);
  game().pressItem(Symbol3);
  ASSERT_EQ(game().label(), "iner3");
  EXPECT_FALSE(l().clue_saw[6]);
  EXPECT_TRUE(game().at("iner3mc.a1").visible());
  EXPECT_FALSE(game().at("iner3mc.a2").visible());
  game().tap("closeBtn");
  game().give(Symbol2);
  game().pressItem(Symbol1);
  EXPECT_TRUE(l().clue_saw[6]);
}

TEST_F(NewGame, TheCupTakesTheBowlOnlyAfterTheThreeGems) {
  for (int kind : {Trophy, Bowl, Diamond3, Diamond1, Diamond2}) game().give(kind);
  game().pressItem(Trophy);
  ASSERT_EQ(game().label(), "iner1");
  game().use(Bowl, "iner1mc");
  EXPECT_FALSE(l().i_hit[10]);
  for (int gem : {Diamond3, Diamond1, Diamond2}) {
    game().use(gem, "iner1mc");
    game().settle();
  }
  EXPECT_TRUE(l().i_hit[3] && l().i_hit[4] && l().i_hit[5]);  // the settings in turn, whatever the gem
  EXPECT_EQ(game().at("iner1mc").frame(), 1);
  game().use(Bowl, "iner1mc");
  EXPECT_TRUE(l().i_hit[10]);
  game().settle();
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game().bar(), (std::vector<int>{Trophy}));  // the cup itself, viewed
}

}  // namespace
}  // namespace qv::level10::test
