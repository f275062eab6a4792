// The three coins in the offering stone, the door, the end text and the end screen; a game saved
// in the middle of the ending, or after its end text, continued, plays on to the end screen.
#include "fixture.h"

namespace qv::level09::test {
namespace {

// The jug on the altar and the three coins in the bar, in the offering stone's close-up.
amf::Object beforeTheCoins() {
  return {{"saved", "saved"},
          {"labelname", "zoom38"},
          {"jag", true},
          {"jug_hit", true},
          {"coin1", true},
          {"coin2", true},
          {"coin3", true},
          {"inven1", slotEntry(Coin2)},
          {"inven2", slotEntry(Coin3)},
          {"inven3", slotEntry(Coin1)}};
}

TEST(Ending, TheCoinsInAnyOrderOpenTheDoorAndTheEndTextEndsTheLevel) {
  Temple game(savedGame(beforeTheCoins()));
  game.continueGame();
  ASSERT_EQ(game.label(), "zoom38");
  auto& l = game.level();
  game.use(Coin3, "puzz38");
  game.settle();
  EXPECT_TRUE(l.coin_hit[1]);
  EXPECT_EQ(game.at("puzz38.c1").frame(), game.at("puzz38.c1").totalFrames());
  game.use(Coin1, "puzz38");
  game.settle();
  game.use(Coin2, "puzz38");
  EXPECT_TRUE(l.puzzlesolved[35]);
  game.settle();
  EXPECT_EQ(game.at("puzz38").frame(), game.at("puzz38").totalFrames());
  game.tap("puzz38.zoom39");
  EXPECT_EQ(game.label(), "zoom39");
  EXPECT_TRUE(l.inputLocked());
  ASSERT_TRUE(game.reaches("cong"));
  EXPECT_TRUE(l.record().empty());
  EXPECT_FALSE(l.puzzlesolved[40]);  // the end screen's reset
  EXPECT_EQ(game.failures(), 0);
}

// Saved while the end text plays: every Continue of that save, in this run or a later one, plays
// the end text again to the end screen; none stands still under the input lock.
TEST(Ending, AGameSavedDuringTheEndTextPlaysOnToTheEndScreen) {
  MemoryStorage saved;
  {
    Temple game(savedGame(beforeTheCoins()));
    game.continueGame();
    for (int k : {Coin1, Coin2, Coin3}) {
      game.use(k, "puzz38");
      game.settle();
    }
    game.tap("puzz38.zoom39");
    for (int t = 0; t < 5000 && !game.level().puzzlesolved[30]; t += 50) game.wait(50);
    ASSERT_TRUE(game.level().puzzlesolved[30]);
    game.wait(200);
    ASSERT_EQ(game.label(), "zoom39");
    game.level().saveData();
    saved = game.storage();
  }
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    Temple game(saved);
    game.enter();
    game.cont();
    EXPECT_TRUE(game.reaches("cong"));
    EXPECT_EQ(game.failures(), 0);
  }
}

// A save that holds the end text played, as one written on the way to the end screen would:
// Continue ends the level, where it would have stood at the open door for good.
TEST(Ending, ASaveWithTheEndTextPlayedContinuesToTheEndScreen) {
  amf::Object record = beforeTheCoins();
  record["labelname"] = "zoom39";
  for (const char* key :
       {"coin_hit1", "coin_hit2", "coin_hit3", "puzzlesolved35", "puzzlesolved30", "puzzlesolved40"})
    record[key] = true;
  for (const char* key : {"inven1", "inven2", "inven3"}) record[key] = amf::Array{};
  Temple game(savedGame(record));
  game.enter();
  game.cont();
  EXPECT_TRUE(game.reaches("cong"));
  EXPECT_FALSE(game.level().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
