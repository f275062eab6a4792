// The puzzles played with taps: the wheels of zoom9, the pairs of zoom16, the dial of zoom21 and
// the press order of zoom31 with its lamps.
#include "puzzle_game.h"

namespace qv::level09::test {
namespace {

// Waits until the drum at `path` shows `frame`, then taps it to stop it there.
void stopOn(Temple& game, const std::string& path, int frame) {
  for (int i = 0; i < 100 && frameOf(game, path) != frame; ++i) game.wait(10);
  ASSERT_EQ(frameOf(game, path), frame);
  game.tap(path);
}

// Any picture shown by all three stopped drums opens the shrine, 300 ms later; a drum stopped on
// another picture turns again at a second tap; once solved the drums take no more taps.
TEST_F(NewGame, TheWheelsOpenOnAnyPictureAllThreeShowStopped) {
  game.visit("zoom9");
  stopOn(game, "puzz9.n1", 3);
  stopOn(game, "puzz9.n2", 2);
  EXPECT_TRUE(l().wheel1);
  EXPECT_TRUE(l().wheel2);
  game.tap("puzz9.n2");  // turning again
  EXPECT_FALSE(l().wheel2);
  stopOn(game, "puzz9.n2", 3);
  EXPECT_FALSE(l().puzzlesolved[23]);
  stopOn(game, "puzz9.n3", 3);
  EXPECT_TRUE(l().puzzlesolved[23]);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_FALSE(game.at("puzz9.n1").handCursor());
  game.wait(299);
  EXPECT_EQ(frameOf(game, "puzz9"), 1);
  game.wait(1);
  EXPECT_GT(frameOf(game, "puzz9"), 1);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzz9"));
  EXPECT_FALSE(l().inputLocked());
  game.tap("puzz9.mc");
  game.settle();
  game.tap("puzz9.mc1");
  game.settle();
  EXPECT_TRUE(game.inBar(Egg1));
  EXPECT_TRUE(game.inBar(Egg2));
  EXPECT_EQ(game.failures(), 0);
}

std::vector<int> lit(Temple& game) {
  std::vector<int> out;
  for (const char* p : {"n1", "n2", "n3", "n4", "s1", "s2", "s3", "s4"})
    out.push_back(frameOf(game, std::string("puzz16.") + p));
  return out;
}

// A wrong pair, or a pair begun on a bottom tile, darkens every tile, the pairs found too; all
// four lit solve nothing before the carvings are seen, and open the cabinet once they are.
TEST_F(NewGame, ThePairsDarkenOnAnyMistakeAndCountOnlyOnceTheCarvingsAreSeen) {
  game.visit("zoom16");
  const auto pick = [&](const char* a, const char* b) {
    game.tap(std::string("puzz16.") + a);
    game.tap(std::string("puzz16.") + b);
  };
  pick("n1", "s1");
  pick("n2", "s3");
  EXPECT_EQ(lit(game), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  pick("n1", "s1");
  game.tap("puzz16.s2");  // begun on a bottom tile
  EXPECT_EQ(lit(game), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  for (int k = 1; k <= 4; ++k) pick(("n" + std::to_string(k)).c_str(), ("s" + std::to_string(k)).c_str());
  EXPECT_EQ(lit(game), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_FALSE(l().puzzlesolved[31]);

  for (const char* clue : {"zoom12", "zoom13", "zoom14", "zoom15"}) game.visit(clue);
  game.visit("zoom16");
  EXPECT_TRUE(l().puzzlesolved[37]);
  EXPECT_EQ(lit(game), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  for (int k = 1; k <= 4; ++k) pick(("n" + std::to_string(k)).c_str(), ("s" + std::to_string(k)).c_str());
  EXPECT_TRUE(l().puzzlesolved[31]);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_FALSE(game.at("puzz16.n1").handCursor());
  game.wait(300);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzz16"));
  game.tap("puzz16.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(Matchbox));
  EXPECT_EQ(game.failures(), 0);
}

// 3, 7, 10, a wrong value, then 3, 7, 10, 14 open the spout; the dial comes round from 16 to 1.
TEST_F(NewGame, TheDialSequenceStartsAgainAfterAWrongValue) {
  game.visit("zoom21");
  const auto enter = [&](int value) {
    game.turn("puzz21.n1", value);
    game.tap("puzz21.ok");
  };
  for (int v : {3, 7, 10, 12}) enter(v);
  EXPECT_EQ(l().puzz21count, 1);
  game.turn("puzz21.n1", game.at("puzz21.n1").totalFrames());
  game.tap("puzz21.n1");
  EXPECT_EQ(frameOf(game, "puzz21.n1"), 1);
  for (int v : {3, 7, 10}) enter(v);
  EXPECT_FALSE(l().puzzlesolved[25]);
  enter(14);
  EXPECT_TRUE(l().puzzlesolved[25]);
  EXPECT_TRUE(l().inputLocked());
  game.wait(300);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzz21"));
  EXPECT_FALSE(l().inputLocked());
  game.tap("puzz21.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(PotWithLiquid));
  EXPECT_EQ(game.failures(), 0);
}

constexpr int kOrder[] = {2, 1, 2, 4, 3, 3, 3, 2, 4, 2};

void press(Temple& game, int button) {
  game.tap("puzz31.n" + std::to_string(button));
}

std::vector<int> lamps(Temple& game) {
  return {frameOf(game, "puzz31.l1"), frameOf(game, "puzz31.l2")};
}

// The fifth right press lights the half-way lamp and a wrong sixth puts it out; the ten presses
// before the frieze is seen light only that lamp, and the eleventh is wrong.
TEST_F(NewGame, ThePressOrderLampsAndTheEleventhPress) {
  game.visit("zoom31");
  for (int i = 0; i < 5; ++i) press(game, kOrder[i]);
  EXPECT_EQ(lamps(game), (std::vector<int>{2, 1}));
  press(game, 1);  // wrong: the sixth is 3
  EXPECT_EQ(lamps(game), (std::vector<int>{1, 1}));
  press(game, 2);  // compared with the first of the order: right
  for (int i = 1; i < 10; ++i) press(game, kOrder[i]);
  EXPECT_EQ(lamps(game), (std::vector<int>{2, 1}));
  EXPECT_FALSE(l().puzzlesolved[26]);
  press(game, 2);  // an eleventh has no place in the order
  EXPECT_EQ(lamps(game), (std::vector<int>{1, 1}));
  EXPECT_FALSE(l().puzzlesolved[26]);
  EXPECT_EQ(game.played("quor_click"), 0);
  EXPECT_EQ(game.failures(), 0);
}

// With the frieze seen the tenth press lights both lamps and the panel opens 300 ms later with
// input locked; an inner view opened in that gap holds the opening back and leaves input free,
// and the panel stands open at the next arrival.
TEST_F(NewGame, ThePressOrderOpensLateAndAnInnerViewInTheGapLeavesInputFree) {
  game.visit("zoom30");
  game.give(CluePaper1);
  game.visit("zoom31");
  for (int b : kOrder) press(game, b);
  EXPECT_TRUE(l().puzzlesolved[26]);
  EXPECT_EQ(lamps(game), (std::vector<int>{2, 2}));
  EXPECT_FALSE(l().inputLocked());
  game.pressItem(CluePaper1);
  game.settle();
  EXPECT_EQ(game.label(), "iner1");
  game.wait(400);
  EXPECT_FALSE(l().inputLocked());
  game.tap("closeBtn");
  game.settle();
  EXPECT_EQ(game.label(), "zoom31");
  EXPECT_TRUE(atEnd(game, "puzz31"));
  EXPECT_FALSE(l().inputLocked());
  game.tap("puzz31.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(CluePaper2));

  // Solved again in a new game, left alone: it opens after 300 ms, input locked until its end.
  Temple again;
  again.newGame();
  again.visit("zoom30");
  again.visit("zoom31");
  for (int b : kOrder) press(again, b);
  again.wait(299);
  EXPECT_FALSE(again.level().inputLocked());
  again.wait(1);
  EXPECT_TRUE(again.level().inputLocked());
  again.settle();
  EXPECT_TRUE(atEnd(again, "puzz31"));
  EXPECT_FALSE(again.level().inputLocked());
  EXPECT_EQ(game.failures(), 0);
  EXPECT_EQ(again.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
