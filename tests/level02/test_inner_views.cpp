// The items that open an inner view: what each makes, and when the items it was made from leave
// the bar.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level02::test {
namespace {

struct InnerViews : NewGame {
  void open(int kind) {
    cove.pressItem(kind);
    cove.settle();
  }
  void close() {
    cove.tap("closeBtn");
    cove.settle();
  }
};

// Each view: the item shown, what is dropped on it or tapped, what it gives, what then goes.
TEST_F(InnerViews, EachViewMakesItsItemAndTheItemsItWasMadeFromGo) {
  struct View {
    const char* label;
    int shown;
    fw::Flag& shownTaken;
    int dropped;  // 0: a tap on the clip
    fw::Flag* droppedTaken;
    const char* clip;
    int made;
    std::vector<int> gone;
  };
  View views[] = {
      {"iner1",
       Anchor2,
       l().hook_taken1,
       Rope,
       &l().rope_taken1,
       "puz1in1",
       RopeWithAnchor3,
       {Rope, Anchor2}},
      {"iner2", WoodenBox, l().box_taken1, Hammer, &l().hammer_taken1, "in2_mc", Binocular7, {WoodenBox}},
      {"iner3", Binocular7, l().light_taken1, 0, nullptr, "in3_mc", Binocular8, {Binocular7}},
      {"iner4", Matchbox, l().match_taken1, 0, nullptr, "in4_mc", MatchStick, {Matchbox}},
      {"iner5", Chain, l().chain_taken1, Anchor16, &l().hook_taken2, "in5_mc", ChainWithAnchor, {Chain}},
  };
  cove.show("zoom4");
  for (View& v : views) {
    SCOPED_TRACE(v.label);
    if (!cove.inBar(v.shown)) cove.give(v.shown, v.shownTaken);
    if (v.dropped) cove.give(v.dropped, *v.droppedTaken);
    open(v.shown);
    ASSERT_EQ(cove.label(), v.label);
    if (v.dropped)
      cove.use(v.dropped, v.clip);
    else
      cove.tap(v.clip);
    cove.settle();
    cove.tap(std::string(v.clip) + ".oc");
    cove.settle();
    EXPECT_TRUE(cove.inBar(v.made));
    const int arrows = cove.played("quor_arrowsnd");
    close();
    EXPECT_EQ(cove.label(), "zoom4");
    EXPECT_EQ(cove.played("quor_arrowsnd"), arrows + 1);
    for (int kind : v.gone) EXPECT_FALSE(cove.inBar(kind)) << kind;
  }
  EXPECT_EQ(cove.itemsInBar(), 4);  // the rope with its grapnel, the spyglass, the match, the chain
  EXPECT_EQ(cove.failures(), 0);
}

TEST_F(InnerViews, TheChartUnfoldsOnceAndStaysInTheBar) {
  cove.give(CluePaper, l().clue_taken1);
  open(CluePaper);
  ASSERT_EQ(cove.label(), "iner6");
  cove.tap("in6_mc");
  cove.settle();
  EXPECT_TRUE(l().puzzlesolved[15]);
  close();
  EXPECT_TRUE(cove.inBar(CluePaper));
  open(CluePaper);
  EXPECT_EQ(cove.at("in6_mc").frame(), cove.at("in6_mc").totalFrames());
}

TEST_F(InnerViews, InsideAnInnerViewAnotherViewItemOpensNothingAndDropsNothing) {
  cove.give(CluePaper, l().clue_taken1);
  cove.give(Anchor2, l().hook_taken1);
  open(CluePaper);
  open(Anchor2);
  EXPECT_EQ(cove.label(), "iner6");
  cove.use(Anchor2, "in6_mc");
  cove.settle();
  EXPECT_EQ(cove.label(), "iner6");
  EXPECT_TRUE(cove.inBar(Anchor2));
  EXPECT_EQ(cove.at("in6_mc").frame(), 1);
}

// A game left inside iner1 with the rope on its grapnel taken, the view not closed: the next game
// entry takes the grapnel out, although the save still holds it.
TEST(InnerViewSave, TheGameEntryTakesOutWhatAViewLeftOpenHadUsed) {
  amf::Object record{{"saved", "saved"},
                     {"labelname", "zoom2"},
                     {"hook_taken1", true},
                     {"rope_taken1", true},
                     {"rope_hit", true},
                     {"longrope_taken1", true},
                     {"inven1", slotEntry(Anchor2)},
                     {"inven2", slotEntry(RopeWithAnchor3)}};
  Cove cove(savedGame(record));
  cove.run().enter();
  cove.run().cont();
  EXPECT_FALSE(cove.inBar(Anchor2));
  EXPECT_TRUE(cove.inBar(RopeWithAnchor3));
  EXPECT_TRUE(cove.level().inventory().placed(1)) << "the bar closed up";
}

}  // namespace
}  // namespace qv::level02::test
