// The symbol sockets of zoom25, the altar's stages in zoom33, and the sanctum's two animations.
#include "puzzle_game.h"

namespace qv::level09::test {
namespace {

// Each symbol fills only its own socket, in any order; the third opens the cistern 300 ms later.
TEST_F(NewGame, EachSymbolFillsItsOwnSocketAndTheThirdOpensOnTheJug) {
  const std::pair<int, int> symbols[] = {{PawSymbol, 3}, {TurtleSymbol, 1}, {ElephantSymbol, 2}};
  for (const auto& [kind, socket] : symbols) game.give(kind);
  game.visit("zoom25");
  for (const auto& [kind, socket] : symbols) {
    SCOPED_TRACE(kind);
    game.use(kind, "puzz25");
    EXPECT_TRUE(l().symbol_hit[socket]);
    if (kind == ElephantSymbol) break;
    game.settle();
    for (int k = 1; k <= 3; ++k) {
      const std::string s = "puzz25.s" + std::to_string(k);
      EXPECT_EQ(atEnd(game, s), l().symbol_hit[k].value()) << s;
    }
  }
  EXPECT_TRUE(l().puzzlesolved[24]);
  game.wait(300);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzz25"));
  game.tap("puzz25.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(Jug));
  EXPECT_EQ(game.failures(), 0);
}

// The altar refuses the eggs before the second clue paper is read and everything out of its
// order; left with two spiders in, it shows them again on stage "a3". After the fourth spider it
// plays on 300 ms later; a player who has gone to the sanctum by then finds the sanctum's own
// altar untouched, and the close-up stands on the fire bowl's stage at the next visit.
TEST_F(NewGame, TheAltarTakesItsOfferingsInOrderAndKeepsThemAcrossVisits) {
  for (int kind : {Egg1, Egg2, PinkSpider, GreySpider, RedSpider, OrangeSpider, FireBowl}) game.give(kind);
  game.visit("zoom33");
  game.use(Egg2, "puzz33");
  EXPECT_FALSE(l().egg_hit[1]);
  l().puzzlesolved[15] = true;
  game.use(PinkSpider, "puzz33");
  EXPECT_FALSE(l().spider_hit[1]);
  game.use(Egg2, "puzz33");
  game.settle();
  EXPECT_TRUE(l().egg_hit[1]);
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a2");
  game.use(Egg1, "puzz33");
  game.settle();
  EXPECT_TRUE(l().egg_hit[2]);
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a3");
  game.use(FireBowl, "puzz33");
  EXPECT_FALSE(l().firebowl_hit);
  game.use(RedSpider, "puzz33");
  game.settle();
  game.use(PinkSpider, "puzz33");
  game.settle();
  game.visit("main3");
  game.visit("zoom33");
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a3");
  const bool filled[] = {true, false, true, false};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(atEnd(game, "puzz33.i" + std::to_string(k)), filled[k - 1]) << k;
  EXPECT_FALSE(l().inputLocked());

  game.use(GreySpider, "puzz33");
  game.settle();
  game.use(OrangeSpider, "puzz33");
  EXPECT_TRUE(l().puzzlesolved[27]);
  // The socket plays in and gives input back before the altar is due to play on, at 300 ms.
  for (int i = 0; i < 25 && l().inputLocked(); ++i) game.wait(10);
  ASSERT_FALSE(l().inputLocked());
  game.visit("main3");
  const int sanctumAltar = frameOf(game, "puzz33");
  game.wait(400);
  EXPECT_EQ(frameOf(game, "puzz33"), sanctumAltar);
  EXPECT_FALSE(l().inputLocked());
  game.visit("zoom33");
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a4");
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// The jug, the last offering, takes the second clue paper out and leads once to the sanctum,
// where its altar plays, then the giant; the way to the offering stone shows from then on, and
// later visits of the altar stay in its close-up.
TEST_F(NewGame, TheJugLeadsToTheSanctumWhereTheAltarAndThenTheGiantPlay) {
  for (fw::Flag* f :
       {&l().egg_hit[1], &l().egg_hit[2], &l().puzzlesolved[27], &l().firebowl_hit, &l().potwithwater_hit})
    f->set(true);
  game.give(Jug);
  game.give(CluePaper2);
  game.visit("main3");
  EXPECT_FALSE(game.at("zoom38").visible());
  game.visit("zoom33");
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a6");
  game.use(Jug, "puzz33");
  game.settle();
  EXPECT_EQ(game.label(), "main3");
  EXPECT_TRUE(l().puzzlesolved[28]);
  EXPECT_FALSE(game.inBar(CluePaper2));
  EXPECT_TRUE(l().puzzlesolved[32]);
  EXPECT_TRUE(l().puzzlesolved[33]);
  EXPECT_TRUE(atEnd(game, "puzz33"));
  EXPECT_TRUE(atEnd(game, "gaint"));
  EXPECT_FALSE(l().inputLocked());
  EXPECT_TRUE(game.at("zoom38").visible());
  game.visit("zoom33");
  EXPECT_EQ(game.label(), "zoom33");
  EXPECT_EQ(game.at("puzz33").frameLabel(), "a7");
  EXPECT_EQ(game.failures(), 0);
}

// A save taken while the giant rises: Continue in the sanctum plays him on to his end and frees
// input, every time.
TEST_F(NewGame, ASaveWhileTheGiantRisesContinuesToHisEnd) {
  for (fw::Flag* f :
       {&l().egg_hit[1], &l().egg_hit[2], &l().puzzlesolved[27], &l().firebowl_hit, &l().potwithwater_hit})
    f->set(true);
  game.give(Jug);
  game.visit("zoom33");
  game.use(Jug, "puzz33");
  for (int i = 0; i < 400 && !l().puzzlesolved[32]; ++i) game.wait(10);
  ASSERT_TRUE(l().puzzlesolved[32]);
  game.wait(100);
  ASSERT_FALSE(l().puzzlesolved[33]);
  ASSERT_GT(frameOf(game, "gaint"), 1);
  Temple resumed(savedNow(game));
  resumed.continueGame();
  resumed.settle();
  EXPECT_EQ(resumed.label(), "main3");
  EXPECT_TRUE(atEnd(resumed, "gaint"));
  EXPECT_TRUE(resumed.level().puzzlesolved[33]);
  EXPECT_FALSE(resumed.level().inputLocked());
  EXPECT_EQ(resumed.failures(), 0);
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
