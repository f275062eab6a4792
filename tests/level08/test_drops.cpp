// The sockets: each beast, button and crest into its own socket wherever it falls on the clip;
// the two short swords one cradle each, in the order they come; the shrine only sets its flag.
#include "fixture.h"

namespace qv::level08::test {
namespace {

int frameOf(Castle& game, const std::string& path) {
  return game.at(path).frame();
}

// One sword fills one cradle: the first, whichever it is, the first cradle; the second the other;
// then the doors open 200 ms later with a slide, onto the way into the season panel.
TEST_F(NewGame, EachSwordFillsOneCradleAndTheSecondOpensTheCabinet) {
  game.give(ShortSword2);
  game.give(ShortSword1);
  game.walkTo("main3", "zoom24");
  game.use(ShortSword2, "puz24");
  EXPECT_TRUE(l().circle_hit[1]);
  EXPECT_FALSE(l().circle_hit[2]);
  EXPECT_EQ(game.bar(), std::vector<int>{ShortSword1});  // the sword left kept its place
  game.settle();
  EXPECT_EQ(frameOf(game, "puz24.i1"), game.at("puz24.i1").totalFrames());
  EXPECT_EQ(frameOf(game, "puz24.i2"), 1);
  EXPECT_FALSE(l().inputLocked());

  const int slides = game.played("quor_slide");
  game.use(ShortSword1, "puz24");
  EXPECT_TRUE(l().circle_hit[2]);
  EXPECT_TRUE(l().puzzlesolved[15]);
  EXPECT_TRUE(game.bar().empty());
  game.wait(150);
  EXPECT_EQ(frameOf(game, "puz24"), 1);
  game.settle();
  EXPECT_EQ(game.played("quor_slide"), slides + 1);
  EXPECT_EQ(frameOf(game, "puz24"), game.at("puz24").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  game.tap("puz24.zoom29");
  game.settle();
  EXPECT_EQ(game.label(), "zoom29");
  EXPECT_EQ(game.failures(), 0);
}

// Each beast takes its own niche, dropped anywhere on the shrine; the fourth sets the shrine's
// flag and nothing moves: input is free again once it has settled.
TEST_F(NewGame, EachBeastTakesItsOwnNicheAndTheFourthOnlySetsTheFlag) {
  const std::pair<int, int> beasts[] = {{Bird, 4}, {Dragon, 2}, {Tortoise, 1}, {Tiger, 3}};
  for (const auto& [kind, niche] : beasts) game.give(kind);
  game.walkTo("main1", "zoom8");
  for (const auto& [kind, niche] : beasts) {
    SCOPED_TRACE(kind);
    game.use(kind, "puz8");
    EXPECT_TRUE(l().sym_hit[niche]);
    game.settle();
    const std::string socket = "puz8.i" + std::to_string(niche);
    EXPECT_EQ(frameOf(game, socket), game.at(socket).totalFrames());
    EXPECT_FALSE(l().inputLocked());
  }
  EXPECT_TRUE(l().puzzlesolved[18]);
  EXPECT_EQ(frameOf(game, "puz8"), 1);
  // The hall's copy shows them seated.
  game.walkTo("main1");
  for (int k = 1; k <= 4; ++k) {
    const std::string socket = "puz8.i" + std::to_string(k);
    EXPECT_EQ(frameOf(game, socket), game.at(socket).totalFrames());
  }
  EXPECT_EQ(game.failures(), 0);
}

// A release in the wrong view, with the wrong item, or away from the target does nothing: the
// item goes back to its slot.
TEST_F(NewGame, AWrongReleaseLeavesTheItemInTheBar) {
  game.give(IronBall);
  game.give(Spear);
  game.walkTo("main3", "zoom11");
  game.use(Spear, "puz11");
  game.walkTo("main1", "zoom4");
  game.use(IronBall, "pub");
  game.use(Spear, "downbtn");
  EXPECT_FALSE(l().i3_hit);
  EXPECT_FALSE(l().i9_hit);
  EXPECT_EQ(game.bar(), (std::vector<int>{IronBall, Spear}));
  EXPECT_EQ(game.failures(), 0);
}

// The spear in the gauntlet takes the view by itself to the chest, input held until the chest
// stands open on the tortoise; the armour, seen again, holds the spear and stays.
TEST_F(NewGame, TheSpearSpringsTheChestAndTheArmourStaysArmed) {
  game.give(Spear);
  game.walkTo("main1", "zoom4");
  game.use(Spear, "pub");
  EXPECT_TRUE(l().inputLocked());
  game.settle();
  ASSERT_EQ(game.label(), "zoom5");
  EXPECT_TRUE(l().puzzlesolved[17]);
  EXPECT_FALSE(l().inputLocked());
  game.tap("puz5.obj4");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Tortoise});
  game.walkTo("main1", "zoom4");
  game.settle();
  EXPECT_EQ(game.label(), "zoom4");
  EXPECT_EQ(frameOf(game, "pub"), game.at("pub").totalFrames());
  EXPECT_EQ(game.failures(), 0);
}

// The well: the rope with hook is refused until the long sword has cut the cords; then it brings
// up the crest.
TEST_F(NewGame, TheWellTakesTheSwordAndThenTheRopeWithHook) {
  game.give(RopeWithHook);
  game.give(LongSword);
  game.walkTo("main2", "zoom17");
  game.use(RopeWithHook, "puz17");
  EXPECT_FALSE(l().i17_hit);
  game.use(LongSword, "puz17");
  game.settle();
  EXPECT_EQ(game.at("puz17").label(), "a2");
  EXPECT_FALSE(l().inputLocked());
  game.use(RopeWithHook, "puz17");
  game.settle();
  EXPECT_EQ(frameOf(game, "puz17"), game.at("puz17").totalFrames());
  game.tap("puz17.obj17");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{ChrysanthemumCrest});
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level08::test
