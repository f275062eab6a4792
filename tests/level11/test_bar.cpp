// The bar: the starting spear, given at every game entry until it is in the knight's hand; the
// names shown; the view items, chosen by kind; the box, gone once its ball is taken.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST_F(NewGame, TheSpearIsInSlotOneAndAllThirtyOneItemsFit) {
  EXPECT_EQ(game().label(), "main1");
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear}));
  EXPECT_EQ(l().inventory().strName(1), "i1");
  EXPECT_TRUE(l().den);
  EXPECT_TRUE(l().record().flag("den"));
  for (int kind = 2; kind <= kLastKind; ++kind) game().give(kind);
  EXPECT_EQ(game().itemsInBar(), 31);
  EXPECT_EQ(l().inventory().checkEmpyplace(), 32);
  EXPECT_EQ(game().failures(), 0);
}

TEST_F(NewGame, TheThirdClownsNameEndsInABlank) {
  game().give(Toy27);
  game().stage().pointerMove(game().slotMiddle(Toy27));
  EXPECT_EQ(game().at("hud.txtObject").text(), "toy ");
}

// Continue gives the spear back whatever slot 1's entry says, until it has been placed.
TEST(Spear, ComesBackAtEveryEntryUntilItIsPlaced) {
  QV_NEEDS_LEVEL11_PACKAGE();
  struct Case {
    const char* what;
    amf::Object record;
    std::vector<int> bar;
  };
  const Case cases[] = {
      {"slot 1 never written", {{"saved", "saved"}, {"labelname", "main2"}}, {Spear}},
      {"the spear placed",
       {{"saved", "saved"},
        {"labelname", "main2"},
        {"i30_hit", true},
        {"ball_hit1", true},
        {"ball_hit2", true},
        {"ball_hit3", true},
        {"obj28_taken", true},
        {"obj19_taken", true},
        {"obj16_taken", true}},
       {}},
      {"the spear placed and still saved in the bar",
       {{"saved", "saved"},
        {"labelname", "main2"},
        {"i30_hit", true},
        {"inven1", slotEntry(Spear)},
        {"inven2", slotEntry(Wheel2)},
        {"obj2_taken", true}},
       {Wheel2}},
      {"another item saved in slot 1",
       {{"saved", "saved"}, {"labelname", "main2"}, {"inven1", slotEntry(Wheel2)}, {"obj2_taken", true}},
       {Wheel2, Spear}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Circus game(savedGame(c.record));
    game.continueGame();
    EXPECT_EQ(game.bar(), c.bar);
    EXPECT_EQ(game.failures(), 0);
  }
}

// The token opens its inner view; the two stars, also named "symbol", are dragged.
TEST_F(NewGame, ViewItemsGoByKindNotByName) {
  for (int kind : {Star6, Token, Star12}) game().give(kind);
  game().pressItem(Star6);
  game().release();
  EXPECT_EQ(game().label(), "main1");
  game().pressItem(Token);
  game().release();
  EXPECT_EQ(game().label(), "iner3");
  EXPECT_TRUE(l().puzzlesolved[20]);
  game().tap("closeBtn");
  EXPECT_EQ(game().label(), "main1");
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Star6, Token, Star12}));
}

// Once its ball is taken, the box leaves at the closing of any inner view, with one arrow sound;
// or at the next game entry, when the level was left first.
TEST_F(NewGame, TheBoxLeavesOnceItsBallIsTaken) {
  for (int kind : {Box, Scroll, Wheel2}) game().give(kind);
  l().obj_taken[16] = true;  // as if taken from the box a moment ago
  game().pressItem(Scroll);
  game().release();
  ASSERT_EQ(game().label(), "iner2");
  const int arrows = game().played("quor_arrowsnd");
  game().tap("closeBtn");
  EXPECT_EQ(game().played("quor_arrowsnd"), arrows + 1);
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Scroll, Wheel2}));
  EXPECT_EQ(game().label(), "main1");
}

TEST(Box, LeavesAtTheGameEntryAfterItsBallWasTaken) {
  QV_NEEDS_LEVEL11_PACKAGE();
  Circus game(savedGame({{"saved", "saved"},
                         {"labelname", "main1"},
                         {"obj15_taken", true},
                         {"obj16_taken", true},
                         {"puzzlesolved21", true},
                         {"puzzlesolved22", true},
                         {"puzzlesolved23", true},
                         {"inven1", slotEntry(Spear)},
                         {"inven2", slotEntry(Box)},
                         {"inven3", slotEntry(SunBall)}}));
  game.continueGame();
  EXPECT_EQ(game.bar(), (std::vector<int>{Spear, SunBall}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level11::test
