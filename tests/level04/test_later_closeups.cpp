// The later close-ups' locks and boxes: the three dial boxes, two of which open only once their
// clue has been read, and the medallion box, whose dials wait behind its plate.
#include "fixture.h"

namespace qv::level04::test {
namespace {

void setDials(Catacomb& game, const std::string& lock, const std::vector<int>& faces) {
  for (std::size_t k = 0; k < faces.size(); ++k) game.turn(lock + ".N" + std::to_string(k + 1), faces[k]);
}

TEST(LaterCloseUps, EachDialBoxOpensOnItsAnswerOnceItsClueIsRead) {
  struct Case {
    const char* room;
    const char* view;
    const char* box;
    std::vector<int> answer;
    const char* clue;  // the view that must be seen first, or ""
    int prize;
    bool drawer;  // it opens with the drawer's sound
  };
  const Case cases[] = {
      {"main2", "zoom32", "numberbox1", {5, 6}, "", DolphinMedal, true},
      {"main1", "zoom34", "puzzle2", {5, 3, 2, 4, 1, 5, 4, 2, 1}, "zoom33", BullMedal, true},
      {"main5", "zoom40", "numberbox2", {10, 5, 8}, "zoom39", Moon3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Catacomb game;
    game.newGame();
    game.walkTo(c.room, c.view);
    if (*c.clue) {
      setDials(game, c.box, c.answer);
      EXPECT_EQ(game.at(c.box).frame(), 1);  // not before the clue
      game.walkTo("main2", c.clue);
      game.walkTo(c.room, c.view);
      EXPECT_EQ(game.at(std::string(c.box) + ".N1").frame(), 1);  // shown afresh: dialled again
    }
    setDials(game, c.box, c.answer);
    EXPECT_GT(game.at(c.box).frame(), 1);
    EXPECT_EQ(game.played("quor_drawer"), c.drawer ? 1 : 0);
    game.settle();
    game.tap(std::string(c.box) + ".oc");
    game.settle();
    EXPECT_EQ(game.bar(), std::vector<int>{c.prize});
    // Open for good in its room too, its dials on the answer.
    game.walkTo(c.room);
    EXPECT_EQ(game.at(c.box).frame(), game.at(c.box).totalFrames());
    EXPECT_EQ(game.at(std::string(c.box) + ".N2").frame(), c.answer[1]);
    EXPECT_EQ(game.failures(), 0);
  }
}

// Full, the medallion box stands on its dials at every visit until they are set; open, it offers
// its moon until taken.
TEST_F(NewGame, TheMedallionBoxWaitsOnItsDialsThenOffersItsMoon) {
  for (int k = 1; k <= 4; ++k) l().symbol_hit[k] = true;
  l().symbol_solved = true;
  game.walkTo("main4", "zoom35");
  EXPECT_EQ(game.at("box7").frame(), 2);
  setDials(game, "box7", {2, 2, 2});
  game.walkTo("main4", "zoom35");
  EXPECT_EQ(game.at("box7").frame(), 2);
  EXPECT_FALSE(l().num6_Corrected);
  setDials(game, "box7", {2, 2, 2, 2});
  EXPECT_TRUE(l().num6_Corrected);
  game.settle();
  EXPECT_EQ(game.at("box7").frame(), 13);
  game.walkTo("main4", "zoom35");
  EXPECT_EQ(game.at("box7").frame(), 13);
  game.tap("box7.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Moon1});
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
