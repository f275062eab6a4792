// The locks open only once their clue holds, each dial turn clicking; the knife case's three
// stages; the small boxes open at one tap.
#include "fixture.h"

namespace qv::level08::test {
namespace {

void setDials(Castle& game, const std::string& lock, std::initializer_list<int> faces) {
  int k = 1;
  for (int face : faces) game.turn(lock + ".q" + std::to_string(k++), face);
}

// The shrine lock box stays shut on 4 3 2 1 until the four beasts are seated; the next turn that
// leaves the dials on the answer then opens it, with one slide, on the hollyhock crest.
TEST_F(NewGame, TheShrineBoxOpensOnlyOnceTheBeastsAreSeated) {
  game.walkTo("main2", "zoom9");
  const int clicks = game.played("quor_click");
  setDials(game, "puz9", {4, 3, 2, 1});
  EXPECT_EQ(game.played("quor_click"), clicks + 3 + 2 + 1);
  EXPECT_FALSE(l().puzzlesolved[2]);
  for (int k = 1; k <= 4; ++k) l().sym_hit[k] = true;
  l().puzzlesolved[18] = true;
  const int slides = game.played("quor_slide");
  for (int k = 0; k < 5; ++k) game.tap("puz9.q4");  // once round: 2, 3, 4, 5, 1
  EXPECT_TRUE(l().puzzlesolved[2]);
  game.settle();
  EXPECT_EQ(game.played("quor_slide"), slides + 1);
  game.tap("puz9.obj8");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{HollyhockCrest});
  EXPECT_EQ(game.failures(), 0);
}

// The wall cabinet's fourth dial shows 5 before it wraps; open, it takes the clue letter out of
// the bar before it offers the wisteria crest.
TEST_F(NewGame, TheWallCabinetUsesUpTheClueLetter) {
  game.give(Rope);
  game.give(Clue);
  l().puzzlesolved[8] = true;
  game.walkTo("main1", "zoom20");
  setDials(game, "puz20", {1, 3, 4, 5});
  EXPECT_TRUE(l().puzzlesolved[9]);
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Rope});
  game.tap("puz20.obj19");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{Rope, WisteriaCrest}));
  EXPECT_EQ(game.failures(), 0);
}

// The knife case: a tap slides its cover back onto the dials, which a later visit shows at once;
// its numbers open it only once the scroll has been read; its crest taken, closing the view
// takes the case out of the bar.
TEST_F(NewGame, TheKnifeCaseInItsThreeStages) {
  game.give(KnifeCase);
  game.pressItem(KnifeCase);
  ASSERT_EQ(game.label(), "iner2");
  EXPECT_EQ(game.at("knife").frame(), 1);
  game.tap("knife");
  game.settle();
  EXPECT_TRUE(l().puzzlesolved[4]);
  EXPECT_EQ(game.at("knife").frame(), 3);
  EXPECT_FALSE(l().inputLocked());
  game.tap("closeBtn");
  game.settle();
  game.pressItem(KnifeCase);
  EXPECT_EQ(game.at("knife").frame(), 3);
  setDials(game, "knife", {3, 2, 4, 1});
  EXPECT_FALSE(l().puzzlesolved[5]);
  game.tap("closeBtn");
  game.walkTo("main1", "zoom12");
  EXPECT_TRUE(l().puzzlesolved[3]);
  game.pressItem(KnifeCase);
  setDials(game, "knife", {3, 2, 4, 1});  // the dials stand on their first faces again
  EXPECT_TRUE(l().puzzlesolved[5]);
  game.settle();
  game.tap("knife.obj12");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{KnifeCase, PlumCrest}));
  const int arrows = game.played("quor_arrowsnd");
  game.tap("closeBtn");
  game.settle();
  EXPECT_EQ(game.label(), "zoom12");
  EXPECT_EQ(game.bar(), std::vector<int>{PlumCrest});
  EXPECT_EQ(game.played("quor_arrowsnd"), arrows + 1);
  EXPECT_EQ(game.failures(), 0);
}

// A small box opens at one tap, with a slide, and offers its button; seen again, it stands open.
TEST_F(NewGame, ASmallBoxOpensAtOneTap) {
  game.walkTo("main1", "zoom26");
  const int slides = game.played("quor_slide");
  game.tap("puz26");
  game.settle();
  EXPECT_TRUE(l().puzzlesolved[11]);
  EXPECT_EQ(game.played("quor_slide"), slides + 1);
  game.tap("puz26.obj26");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{IrisButton});
  game.walkTo("main1", "zoom26");
  EXPECT_EQ(game.at("puz26").frame(), game.at("puz26").totalFrames());
  EXPECT_FALSE(game.at("puz26.obj26").visible());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level08::test
