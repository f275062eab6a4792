// Closing an inner view: the arrow sound, the used-up rule of the viewed item alone, the arrow
// sound again.
#include "fixture.h"

namespace qv::level09::test {
namespace {

// The fire stick has been taken while the matchbox is still in the bar: closing the bowl's view
// leaves the matchbox there; closing the matchbox's own view takes it out.
TEST_F(NewGame, OnlyTheViewedItemsRuleIsTriedWhenItsViewCloses) {
  game.give(Matchbox);
  game.give(Bowl);
  game.give(FireStick);
  game.tap("hud.mcContent.mcContainer.i2");
  ASSERT_EQ(game.label(), "iner4");
  const int arrows = game.played("quor_arrowsnd");
  game.tap("closeBtn");
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.played("quor_arrowsnd"), arrows + 2);
  EXPECT_EQ(game.bar(), (std::vector<int>{Matchbox, Bowl, FireStick}));
  game.tap("hud.mcContent.mcContainer.i1");
  ASSERT_EQ(game.label(), "iner2");
  game.tap("closeBtn");
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.played("quor_arrowsnd"), arrows + 4);
  EXPECT_EQ(game.bar(), (std::vector<int>{Bowl, FireStick}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
