// The rooms: what a new game shows, the gallery's two pickups in the open (the chain, and the
// plank once the beam is sawn), each taking its own item, and the loose items hidden once taken,
// also after Continue.
#include "fixture.h"

namespace qv::level04::test {
namespace {

TEST_F(NewGame, TheGalleryShowsItsLooseThingsAndTheUnsawnBeam) {
  EXPECT_EQ(game.label(), "main1");
  for (const char* loose : {"chain1", "skull1", "skull2", "star1"})
    EXPECT_TRUE(game.at(loose).visible()) << loose;
  EXPECT_EQ(game.at("wood1").frame(), 1);
  EXPECT_TRUE(game.reachable("chain1"));
  EXPECT_EQ(game.at("wood1").child("oc"), nullptr);  // no plank yet
  EXPECT_EQ(game.failures(), 0);
}

// The saw dropped on the beam before the chain is taken: the chain and the plank both wait, and
// each tap takes its own item, whichever comes first.
TEST(Gallery, TheChainAndThePlankWaitTogetherEachForItsOwnTap) {
  for (bool chainFirst : {true, false}) {
    SCOPED_TRACE(chainFirst ? "the chain first" : "the plank first");
    Catacomb game;
    game.newGame();
    auto& l = game.level();
    game.give(Saw, l.saw_taken1);
    game.use(Saw, "wood1");
    EXPECT_TRUE(l.saw_hit1);
    EXPECT_FALSE(game.inBar(Saw));
    EXPECT_TRUE(l.inputLocked());
    game.settle();
    EXPECT_EQ(game.at("wood1").frame(), game.at("wood1").totalFrames());
    EXPECT_FALSE(l.inputLocked());
    const char* first = chainFirst ? "chain1" : "wood1.oc";
    const char* second = chainFirst ? "wood1.oc" : "chain1";
    game.tap(first);
    game.settle();
    EXPECT_EQ(game.bar(), std::vector<int>{chainFirst ? Chain : Wood});
    EXPECT_TRUE(game.at(second).visible());
    game.tap(second);
    game.settle();
    EXPECT_EQ(game.bar(), (chainFirst ? std::vector<int>{Chain, Wood} : std::vector<int>{Wood, Chain}));
    EXPECT_TRUE(l.chain_taken1 && l.wood_taken1);
    // Both gone, here and on the next visit: their places give nothing.
    game.walkTo("main2");
    game.walkTo("main1");
    EXPECT_FALSE(game.at("chain1").visible());
    EXPECT_FALSE(game.at("wood1.oc").visible());
    EXPECT_EQ(game.at("wood1").frame(), game.at("wood1").totalFrames());
    EXPECT_EQ(game.failures(), 0);
  }
}

// A continued game: taken loose items stay hidden in their rooms, and the sawn beam still offers
// the plank until it is taken.
TEST(Rooms, ContinueHidesWhatWasTakenAndOffersWhatWasNot) {
  Catacomb game(savedGame({{"saved", "saved"},
                           {"labelname", "main1"},
                           {"skull_taken1", true},
                           {"star_taken1", true},
                           {"saw_taken1", true},
                           {"saw_hit1", true},
                           {"knife_taken1", true},
                           {"star_taken2", true},
                           {"cluepiece_taken2", true},
                           {"star_taken3", true},
                           {"inven1", slotEntry(Skull1)},
                           {"inven2", slotEntry(Knife)},
                           {"inven3", slotEntry(Star1)},
                           {"inven4", slotEntry(Star2)},
                           {"inven5", slotEntry(Star3)},
                           {"inven6", slotEntry(SummerPiece)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main1");
  EXPECT_FALSE(game.at("skull1").visible());
  EXPECT_TRUE(game.at("skull2").visible());
  EXPECT_FALSE(game.at("star1").visible());
  EXPECT_TRUE(game.at("wood1.oc").visible());
  game.walkTo("main2");
  for (const char* taken : {"knife1", "star2", "cluepaper1"}) EXPECT_FALSE(game.at(taken).visible()) << taken;
  EXPECT_EQ(game.at("wood2").frame(), 1);
  game.walkTo("main3");
  EXPECT_FALSE(game.at("star3").visible());
  EXPECT_EQ(game.bar(), (std::vector<int>{Skull1, Knife, Star1, Star2, Star3, SummerPiece}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
