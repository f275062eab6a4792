// The two press orders: the crypt's six buttons and the casket's four, each heard only once its
// clue is seen, lit press by press, put out by a wrong press, started afresh at every visit, and
// opened a moment after the last press; the casket's opening holds back once its view is closed.
#include "fixture.h"

namespace qv::level04::test {
namespace {

const std::vector<int> kFrieze = {3, 5, 3, 3, 4, 1, 2, 1, 6, 4};

struct Buttons : NewGame {
  void press(const std::string& box, int n) { game.tap(box + ".n" + std::to_string(n)); }
  std::vector<int> lights(const std::string& box, int count) {
    std::vector<int> out;
    for (int n = 1; n <= count; ++n) out.push_back(game.at(box + ".n" + std::to_string(n)).frame());
    return out;
  }
};

TEST_F(Buttons, TheSixButtonsTakeTheFriezesOrderOnceItIsSeen) {
  game.give(CluePaper, l().cluepaper_taken1);
  game.walkTo("main5", "zoom38");
  press("box9", 3);  // the frieze not yet seen: not heard
  EXPECT_EQ(lights("box9", 6), (std::vector<int>{1, 1, 1, 1, 1, 1}));

  game.walkTo("main1", "zoom5");
  game.walkTo("main5", "zoom38");
  press("box9", 3);
  press("box9", 5);
  EXPECT_EQ(lights("box9", 6), (std::vector<int>{1, 1, 2, 1, 2, 1}));
  press("box9", 4);  // the third is n3: every light goes out
  EXPECT_EQ(lights("box9", 6), (std::vector<int>{1, 1, 1, 1, 1, 1}));

  // Three right presses, then away and back: the order starts afresh, so the whole order from
  // its first press opens the box.
  for (int k = 0; k < 3; ++k) press("box9", kFrieze[k]);
  game.walkTo("main5", "zoom38");
  EXPECT_EQ(lights("box9", 6), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  for (int n : kFrieze) press("box9", n);
  EXPECT_TRUE(l().puzzle_solved[2]);
  EXPECT_EQ(lights("box9", 6), (std::vector<int>{3, 2, 4, 3, 2, 2}));
  EXPECT_FALSE(l().inputLocked());
  game.wait(300);
  EXPECT_EQ(game.at("box9").frame(), 1);  // it opens a moment later
  game.settle();
  EXPECT_EQ(game.at("box9").frame(), game.at("box9").totalFrames());
  EXPECT_FALSE(game.inBar(CluePaper));  // its signs are of no more use
  game.tap("box9.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Moon2});
  EXPECT_EQ(game.failures(), 0);
}

// Left before the lid lifts, the box stands open in the crypt, and the clue paper leaves the bar
// there as it would have at the buttons.
TEST_F(Buttons, TheSixButtonsLeftBeforeTheyOpenStandOpenInTheCrypt) {
  game.give(CluePaper, l().cluepaper_taken1);
  l().Clue1_Saw = true;
  game.walkTo("main5", "zoom38");
  for (int n : kFrieze) press("box9", n);
  game.tap("downbtn");
  game.settle();
  ASSERT_EQ(game.label(), "main5");
  EXPECT_EQ(game.at("box9").frame(), game.at("box9").totalFrames());
  EXPECT_FALSE(game.inBar(CluePaper));
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(Buttons, TheCasketOpensOnTheSeasonsAndHoldsBackOnceItsViewIsClosed) {
  game.give(Box, l().box_taken1);
  game.pressItem(Box);
  ASSERT_EQ(game.label(), "iner1");
  for (int n : {1, 2, 3, 4}) press("box10", n);
  EXPECT_FALSE(l().puzzle_solved[3]);  // the fresco not yet whole: nothing heard
  EXPECT_EQ(lights("box10", 4), (std::vector<int>{1, 1, 1, 1}));
  game.tap("closeBtn");
  ASSERT_EQ(game.label(), "main1");

  l().Clue3_Saw = true;
  game.pressItem(Box);
  for (int n : {1, 2, 3, 4}) press("box10", n);
  EXPECT_TRUE(l().puzzle_solved[3]);
  EXPECT_EQ(lights("box10", 4), (std::vector<int>{2, 2, 2, 2}));
  game.tap("closeBtn");  // closed before the lid springs: nothing is offered behind it
  game.wait(500);
  game.tap("chain1");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{Box, Chain}));

  game.pressItem(Box);  // the lid stands sprung on the sun disc
  EXPECT_EQ(game.at("box10").frame(), 2);
  game.tap("box10.oc");
  game.settle();
  game.tap("closeBtn");  // emptied, the casket leaves the bar
  EXPECT_EQ(game.bar(), (std::vector<int>{Chain, SunDisc2}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
