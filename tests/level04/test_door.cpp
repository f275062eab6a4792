// The bronze door of the gallery: its two sun discs, its tile face played by real taps on its
// buttons, the win that counts only once the cistern's mosaic has been seen, and the face laid
// out afresh at every arrival until then.
#include "fixture.h"

namespace qv::level04::test {
namespace {

using Rows = std::vector<std::vector<int>>;

// A cell shows 1 empty, 2 a fish, 3 a bird, 4 a sun.
const Rows kStart = {{2, 2, 1, 1, 3, 4}, {4, 2, 1, 1, 4, 3}, {3, 3, 1, 1, 4, 2}};

// The fewest presses from the start to the mosaic's bands; the last, a slide, wins.
const std::vector<const char*> kSolution = {
    "D2", "L2", "L2",      "D1",      "rotater", "D2", "L1",      "L1", "D2", "rotater", "D1",
    "L2", "D1", "L1",      "rotater", "D1",      "L2", "L2",      "D2", "L1", "rotater", "D2",
    "L2", "D2", "rotater", "D1",      "L1",      "D2", "L2",      "D1", "L1", "D2",      "rotater",
    "D1", "L1", "D1",      "rotater", "D2",      "L2", "rotater", "D1"};

struct Door : NewGame {
  Rows face() {
    Rows out;
    for (const char* row : {"P", "Q", "R"}) {
      out.emplace_back();
      for (int k = 1; k <= 6; ++k)
        out.back().push_back(game.at("doorfirst." + (row + std::to_string(k))).frame());
    }
    return out;
  }
  int selected() { return game.at("doorfirst.circle").frame(); }
  void press(const char* button) { game.tap("doorfirst." + std::string(button)); }
  // Both discs in: the door turns to its face.
  void discsIn() {
    game.give(SunDisc1, l().doorsymbol_taken[1]);
    game.give(SunDisc2, l().doorsymbol_taken[2]);
    game.walkTo("main1", "zoom26");
    game.use(SunDisc2, "doorfirst");
    EXPECT_TRUE(game.at("doorfirst.i1").visible());
    EXPECT_FALSE(game.at("doorfirst.i2").visible());
    game.use(SunDisc1, "doorfirst");
    EXPECT_TRUE(l().doorsymbol_solved);
    EXPECT_TRUE(l().inputLocked());
    game.settle();
    ASSERT_EQ(game.at("doorfirst").frame(), 10);
    EXPECT_FALSE(l().inputLocked());
  }
};

TEST_F(Door, TheDiscsTurnItToItsFaceWhereTheButtonsMoveTheSelectedRow) {
  discsIn();
  EXPECT_EQ(face(), kStart);
  EXPECT_EQ(selected(), 1);
  // The worked examples: a slide left runs three steps from the first gap, then closes up, then
  // moves nothing; a lift of the empty pair moves only the selector; a lift past the rows
  // nothing at all.
  press("D1");
  EXPECT_EQ(face()[0], (std::vector<int>{2, 2, 1, 3, 4, 1}));
  press("D1");
  press("D1");
  EXPECT_EQ(face()[0], (std::vector<int>{2, 2, 3, 4, 1, 1}));
  press("rotater");
  EXPECT_EQ(face()[0], (std::vector<int>{2, 2, 4, 3, 1, 1}));
  press("L1");
  EXPECT_EQ(selected(), 1);
  press("L2");
  EXPECT_EQ(selected(), 2);
  EXPECT_EQ(face()[0], (std::vector<int>{2, 2, 1, 1, 1, 1}));
  EXPECT_EQ(face()[1], (std::vector<int>{4, 2, 4, 3, 4, 3}));
  // Left and come back: the face is laid out afresh.
  game.walkTo("main1", "zoom26");
  EXPECT_EQ(face(), kStart);
  EXPECT_EQ(selected(), 1);
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(Door, TheWinCountsOnlyOnceTheMosaicIsSeenAndOpensOnTheEagle) {
  discsIn();
  for (const char* b : kSolution) press(b);
  EXPECT_EQ(face(), (Rows{{4, 4, 1, 1, 4, 4}, {3, 3, 1, 1, 3, 3}, {2, 2, 1, 1, 2, 2}}));
  EXPECT_FALSE(l().puzzle_solved[1]);  // the cistern's mosaic not yet seen: nothing happens
  EXPECT_FALSE(l().inputLocked());
  press("D1");  // a slide in the won face breaks it again
  EXPECT_EQ(face()[1], (std::vector<int>{3, 3, 1, 3, 3, 1}));

  game.walkTo("main3", "zoom25");
  EXPECT_TRUE(l().Clue6_Saw);
  game.walkTo("main1", "zoom26");
  EXPECT_EQ(face(), kStart);  // the way to the cistern and back lays the face out again
  for (std::size_t k = 0; k + 1 < kSolution.size(); ++k) press(kSolution[k]);
  EXPECT_FALSE(l().puzzle_solved[1]);
  press(kSolution.back());
  EXPECT_TRUE(l().puzzle_solved[1]);
  EXPECT_TRUE(l().inputLocked());
  game.wait(150);
  EXPECT_EQ(game.at("doorfirst").frame(), 10);  // the door waits a moment
  game.settle();
  EXPECT_EQ(game.at("doorfirst").frame(), 26);
  EXPECT_FALSE(l().inputLocked());

  // Not taken yet, the medallion is offered again at every visit, and the gallery shows the door
  // open.
  game.walkTo("main1");
  EXPECT_EQ(game.at("doorfirst").frame(), 26);
  EXPECT_TRUE(game.at("doorfirst.oc").visible());
  game.walkTo("main1", "zoom26");
  EXPECT_EQ(game.at("doorfirst").frame(), 26);
  game.tap("doorfirst.oc");
  game.settle();
  EXPECT_TRUE(l().symbol_taken[1]);
  EXPECT_EQ(game.bar(), std::vector<int>{EagleMedal});
  game.walkTo("main1");
  EXPECT_FALSE(game.at("doorfirst.oc").visible());
  EXPECT_EQ(game.failures(), 0);
}

// A game saved with the discs in and continued finds the face at its start.
TEST(DoorSaved, AContinuedGameFindsTheFaceAtItsStart) {
  Catacomb game(savedGame({{"saved", "saved"},
                           {"labelname", "zoom26"},
                           {"doorsymbol_hit1", true},
                           {"doorsymbol_hit2", true},
                           {"doorsymbol_solved", true},
                           {"doorsymbol_taken1", true},
                           {"doorsymbol_taken2", true}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "zoom26");
  EXPECT_EQ(game.at("doorfirst").frame(), 10);
  EXPECT_EQ(game.at("doorfirst.P1").frame(), 2);
  EXPECT_EQ(game.at("doorfirst.P5").frame(), 3);
  EXPECT_EQ(game.at("doorfirst.circle").frame(), 1);
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
