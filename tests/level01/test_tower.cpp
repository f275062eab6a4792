// The tower room and the well yard beyond it: the diamond hollows, the altar and its stand, the
// reel chest with the board behind it, the well and the cup.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level01::test {
namespace {

struct Tower : NewGame {
  void reelsTo(std::initializer_list<int> answer) {
    int k = 1;
    for (int value : answer) {
      for (int taps = 0; h.at("drawer7.r" + std::to_string(k)).frame() != value && taps < 10; ++taps)
        h.tap("drawer7.b" + std::to_string(k));
      ++k;
    }
  }
};

TEST_F(Tower, AnyDiamondFitsAnyHollowAndTheAltarThenOpensItsStand) {
  h.give(Diamond8, l().woodenstand_taken[8]);
  h.give(Diamond7, l().woodenstand_taken[7]);
  h.give(Diamond14, l().woodenstand_taken[14]);
  h.show("zoom33");
  h.tap("stand4.hit.hit");
  h.settle();
  EXPECT_FALSE(l().puzzlesolved7) << "not before the three diamonds";
  const std::pair<const char*, int> hollows[] = {
      {"zoom31", Diamond8}, {"zoom30", Diamond7}, {"zoom32", Diamond14}};
  for (auto [view, diamond] : hollows) {
    h.show(view);
    const std::string stand = std::string("stand") + (view[5] == '0' ? "1" : view[5] == '1' ? "2" : "3");
    h.use(diamond, stand + ".hit");
    h.settle();
  }
  EXPECT_TRUE(l().obj_hit[7]) << "the second hollow's flag, whichever diamond";
  EXPECT_TRUE(l().obj_hit[14] && l().obj_hit[8]);
  EXPECT_TRUE(l().puzzleSolved);
  EXPECT_EQ(h.itemsInBar(), 0);
  h.show("zoom33");
  h.tap("stand4.hit.hit");
  h.settle();
  EXPECT_TRUE(l().puzzlesolved7);
  EXPECT_EQ(h.label(), "zoom34") << "the altar's end leads on to its stand";
  EXPECT_TRUE(l().puzzleSolved3);
  h.tap("stand5.vc.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Bag24));
  h.show("main4");
  EXPECT_FALSE(h.at("stand1.b4").visible());
  EXPECT_EQ(h.at("stand1.opcap").frame(), 2);
  h.show("zoom33");
  EXPECT_EQ(h.label(), "zoom33") << "later visits stay";
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(Tower, TheReelChestsFirstOpeningShowsTheBoardWhichOpensOnce) {
  h.show("zoom36");
  EXPECT_EQ(h.at("board1").frame(), 1);
  h.show("zoom35");
  reelsTo({6, 3, 4, 7, 5, 3, 6});
  EXPECT_TRUE(l().num7_Corrected);
  h.settle();
  EXPECT_TRUE(l().bclickFin[1]);
  EXPECT_EQ(h.label(), "zoom36");
  EXPECT_TRUE(l().bclickFin[2]);
  h.tap("board1.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Chain));
  h.show("zoom35");
  EXPECT_EQ(h.label(), "zoom35");
  h.show("main4");
  EXPECT_EQ(h.at("drawer7").frame(), h.at("drawer7").totalFrames());
}

TEST_F(Tower, LeavingTheChestJustAfterItsCodeLeavesInputFree) {
  h.show("zoom35");
  reelsTo({6, 3, 4, 7, 5, 3, 6});
  h.tap("downbtn");
  h.settle();
  EXPECT_EQ(h.label(), "main4");
  EXPECT_FALSE(l().inputLocked());
  EXPECT_FALSE(l().bclickFin[1]);
}

TEST_F(Tower, TheChainMendsTheWellWhichThenLeadsDownIntoTheCave) {
  h.give(Chain, l().woodenstand_taken[20]);
  h.show("zoom37");
  h.use(Chain, "Well1.hit");
  h.settle();
  EXPECT_TRUE(l().obj_hit[20]);
  h.tap("Well1.hit");
  h.settle();
  EXPECT_EQ(h.label(), "main6");
}

TEST_F(Tower, TheKeyOpensTheCupAndItsTwoItemsComeInEitherOrder) {
  h.give(Key, l().woodenstand_taken[23]);
  h.show("zoom43");
  h.use(Key, "cup1.hit");
  h.settle();
  h.tap("cup1.oc2");
  h.settle();
  EXPECT_TRUE(h.inBar(Arrow32));
  h.show("main5");
  EXPECT_FALSE(h.at("cup1.oc2").visible());
  EXPECT_TRUE(h.at("cup1.oc1").visible());
  h.show("zoom43");
  EXPECT_FALSE(h.at("cup1.oc2").visible());
  h.tap("cup1.oc1");
  h.settle();
  EXPECT_TRUE(h.inBar(Bag25));
}

}  // namespace
}  // namespace qv::level01::test
