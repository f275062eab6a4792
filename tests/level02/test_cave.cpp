// The cave and the vault: the door that the two carvings' numbers open, and the plinth of the
// three saints.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level02::test {
namespace {

struct Cave : NewGame {
  void dial(int n1, int n2) {
    cove.turn("zm22_mc.n1", n1);
    cove.turn("zm22_mc.n2", n2);
  }
};

// The numbers count only once both carvings are seen, in either order; the gull twice is not
// enough, and the right numbers set before then need one more turn.
TEST_F(Cave, TheVaultDoorOpensOnceBothCarvingsAreSeen) {
  cove.show("zoom19");
  cove.show("main4");
  cove.show("zoom19");
  EXPECT_FALSE(l().puzzlesolved[21]);
  cove.show("zoom22");
  dial(5, 3);
  EXPECT_FALSE(l().puzzlesolved[9]);
  cove.show("zoom20");
  EXPECT_TRUE(l().puzzlesolved[21]);
  cove.show("zoom22");
  dial(5, 2);
  dial(5, 3);
  EXPECT_TRUE(l().puzzlesolved[9]);
  cove.settle();
  EXPECT_TRUE(l().puzzlesolved[22]);
  EXPECT_FALSE(l().inputLocked());
  cove.tap("zm22_mc");
  cove.settle();
  EXPECT_EQ(cove.label(), "main6");
  cove.show("main5");
  cove.tap("zoom21A");
  cove.settle();
  EXPECT_EQ(cove.at("zm22_mc").frame(), cove.at("zm22_mc").totalFrames());
}

// The saints in any order, each anywhere over the plinth; the third takes the chart with it and
// the bar closes up over both gaps.
TEST_F(Cave, ThePlinthOpensOnTheThirdSaintAndTakesTheChartWithIt) {
  const int order[] = {Statue21, Statue19, Statue20};
  cove.give(Statue20, l().man_taken[2]);
  cove.give(CluePaper, l().clue_taken1);
  cove.give(Statue19, l().man_taken[1]);
  cove.give(Statue21, l().man_taken[3]);
  cove.give(Oar, l().rod_taken1);  // above both gaps
  cove.show("zoom27");
  for (int saint : order) {
    ASSERT_EQ(cove.at("zm27_mc").frame(), 1);
    cove.use(saint, "zm27_mc");
    cove.wait(100);
    if (saint != order[2]) cove.settle();
  }
  EXPECT_TRUE(l().puzzlesolved[20]);
  EXPECT_FALSE(cove.inBar(CluePaper));
  cove.settle();
  Clip& plinth = cove.at("zm27_mc");
  EXPECT_EQ(plinth.frame(), plinth.totalFrames());
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(cove.itemsInBar(), 1);
  EXPECT_EQ(l().inventory().kindIn(1), Oar) << "no item stranded above a gap";
  cove.tap("zm27_mc.oc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(Button22));
  EXPECT_EQ(cove.failures(), 0);
}

TEST_F(Cave, TheVaultShowsTheSaintsPlacedSoFar) {
  l().man_hit[2] = true;
  cove.show("main5");
  Clip& plinth = cove.at("zm27_mc");
  EXPECT_EQ(plinth.frame(), 1);
  EXPECT_EQ(plinth.at("n2").frame(), plinth.at("n2").totalFrames());
  EXPECT_EQ(plinth.at("n1").frame(), 1);
  cove.show("zoom27");
  EXPECT_EQ(cove.at("zm27_mc.n2").frame(), cove.at("zm27_mc.n2").totalFrames());
  EXPECT_EQ(cove.at("zm27_mc.n3").frame(), 1);
}

}  // namespace
}  // namespace qv::level02::test
