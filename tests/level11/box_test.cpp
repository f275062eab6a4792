// The magician's box on the packed package: its three stages in one visit, the stages passed
// kept across visits while the switches and tiles start afresh, and a pair begun before leaving
// that is not finished by the next visit's press.
#include "level11/box.h"

#include <algorithm>
#include <utility>

#include "puzzle_game.h"

namespace qv::level11::test {
namespace {

// The eight swaps that sort the tiles from their start.
constexpr std::pair<int, int> kSwaps[] = {{1, 12},  {2, 8},  {3, 16}, {7, 18},
                                          {11, 17}, {9, 14}, {5, 20}, {15, 20}};

struct MagicBox : PuzzleGame {
  void SetUp() override {
    PuzzleGame::SetUp();
    if (!circus) return;
    game().give(Box);
    open();
  }
  void open() {
    game().pressItem(Box);
    ASSERT_EQ(game().label(), "iner4");
    game().settle();
  }
  void close() {
    game().tap("closeBtn");
    game().settle();
  }
  void flip(int k) { game().tap("clueiner4.q" + std::to_string(k)); }
  void press(int k) {
    game().press("clueiner4.i" + std::to_string(k));
    game().release();
  }
  void swap(int a, int b) {
    press(a);
    press(b);
  }
  int frame() { return game().at("clueiner4").frame(); }
  std::vector<int> switches() { return game().frames("clueiner4", "q", kBoxSwitches); }
  std::vector<int> tiles() { return game().frames("clueiner4", "i", kBoxTiles); }
};

TEST_F(MagicBox, ItOpensThroughItsThreeStagesOnTheSunBall) {
  EXPECT_EQ(frame(), 1);
  game().tap("clueiner4");
  EXPECT_TRUE(l().puzzlesolved[21]);
  EXPECT_EQ(game().played("quor_slide"), 1);
  game().settle();
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(switches(), std::vector<int>(kBoxSwitches, 1));

  flip(1);
  flip(1);  // a second tap on a sun turns it back to its moon
  EXPECT_EQ(game().at("clueiner4.q1").frame(), 1);
  for (int k = 1; k < kBoxSwitches; ++k) flip(k);
  EXPECT_FALSE(l().puzzlesolved[22]);
  flip(kBoxSwitches);
  EXPECT_TRUE(l().puzzlesolved[22]);
  EXPECT_EQ(game().played("quor_slide"), 2);
  game().settle();
  EXPECT_EQ(frame(), kBoxTileStage);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(tiles(), boxTileStart());

  press(2);  // the first of a pair changes no picture
  EXPECT_EQ(tiles(), boxTileStart());
  press(2);  // nor does the same tile pressed again
  EXPECT_EQ(tiles(), boxTileStart());
  swap(4, 8);  // two tiles of the same picture: nothing to see
  EXPECT_EQ(tiles(), boxTileStart());
  for (auto [a, b] : kSwaps) {
    ASSERT_FALSE(l().puzzlesolved[23]);
    const int fa = game().at("clueiner4.i" + std::to_string(a)).frame();
    const int fb = game().at("clueiner4.i" + std::to_string(b)).frame();
    swap(a, b);
    EXPECT_EQ(game().at("clueiner4.i" + std::to_string(a)).frame(), fb);
    EXPECT_EQ(game().at("clueiner4.i" + std::to_string(b)).frame(), fa);
  }
  EXPECT_TRUE(l().puzzlesolved[23]);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_FALSE(game().at("clueiner4.i1").handCursor());
  game().settle();
  EXPECT_EQ(frame(), game().at("clueiner4").totalFrames());
  game().tap("clueiner4.obj16");
  game().settle();
  EXPECT_TRUE(l().obj_taken[16]);
  EXPECT_TRUE(game().inBar(SunBall));
  EXPECT_TRUE(game().inBar(Box));
  close();
  EXPECT_FALSE(game().inBar(Box));  // its ball taken, the box is used up as the view closes
}

// Each entry passes the stages already passed at once and starts the next one afresh.
TEST_F(MagicBox, AStageLeftHalfDoneStartsAfresh) {
  game().tap("clueiner4");
  game().settle();
  for (int k = 1; k <= 5; ++k) flip(k);
  close();
  open();
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(switches(), std::vector<int>(kBoxSwitches, 1));
  for (int k = 1; k <= kBoxSwitches; ++k) flip(k);
  game().settle();
  ASSERT_EQ(frame(), kBoxTileStage);

  swap(1, 12);
  close();
  open();
  EXPECT_EQ(frame(), kBoxTileStage);
  EXPECT_EQ(tiles(), boxTileStart());
  EXPECT_EQ(game().played("quor_slide"), 2);  // no stage is played over again
}

// A first press made before leaving is let go: the next visit's two presses swap their own two
// tiles, and the board keeps five tiles of each picture.
TEST_F(MagicBox, APairBegunBeforeLeavingIsLetGo) {
  l().puzzlesolved[21] = true;
  l().puzzlesolved[22] = true;
  close();
  open();
  ASSERT_EQ(frame(), kBoxTileStage);
  press(2);
  close();
  open();
  swap(3, 4);
  std::vector<int> want = boxTileStart();
  std::swap(want[2], want[3]);
  EXPECT_EQ(tiles(), want);
  const std::vector<int> shown = tiles();
  for (int picture = 1; picture <= 4; ++picture)
    EXPECT_EQ(std::count(shown.begin(), shown.end(), picture), 5);
}

// An opened box whose ball is still in it opens on the ball at once, and stays in the bar.
TEST_F(MagicBox, AnOpenedBoxOffersItsBallUntilTaken) {
  for (int stage : {21, 22, 23}) l().puzzlesolved[stage] = true;
  close();
  open();
  EXPECT_EQ(frame(), game().at("clueiner4").totalFrames());
  EXPECT_TRUE(game().at("clueiner4.obj16").visible());
  EXPECT_TRUE(game().at("clueiner4.obj16").handCursor());
  EXPECT_EQ(game().played("quor_slide"), 0);
  close();
  EXPECT_TRUE(game().inBar(Box));
}

}  // namespace
}  // namespace qv::level11::test
