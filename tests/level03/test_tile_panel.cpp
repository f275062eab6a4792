// The tile panel over the hearth: its own table apart from its clips (the one-way grooves, and how
// far the clue paper's layout lies from the one the player finds), then played with real taps:
// pairs exchanged along the grooves or let go, the win once the clue paper has been read, and the
// pairs that the player walks away from.
#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "fixture.h"
#include "framework/inventory.h"
#include "level03/tile_panel.h"

namespace qv::level03::test {
namespace {

// The fewest exchanges from the start to the clue paper's layout, first tile first.
constexpr std::array<std::pair<int, int>, 16> kSolution = {{{9, 10},
                                                            {8, 9},
                                                            {14, 15},
                                                            {13, 14},
                                                            {15, 16},
                                                            {14, 15},
                                                            {14, 20},
                                                            {19, 20},
                                                            {18, 19},
                                                            {17, 18},
                                                            {21, 22},
                                                            {20, 21},
                                                            {19, 20},
                                                            {13, 19},
                                                            {7, 13},
                                                            {6, 7}}};

using puzzles::PairPick;

// Whether tapping `first` and then `second` exchanges their faces.
bool exchanges(int first, int second) {
  puzzles::TileSwap panel = freshTilePanel();
  panel.tap(first);
  return panel.tap(second).kind == PairPick::Kind::Paired;
}

TEST(TilePanelModel, GroovesJoinNeighboursAndFourRunOneWayOnly) {
  // Plain grooves, either tile first: 9 and 10 side by side, 1 above 6, 15 above 21.
  for (const auto& [a, b] : {std::pair{9, 10}, std::pair{1, 6}, std::pair{15, 21}}) {
    EXPECT_TRUE(exchanges(a, b)) << a << " then " << b;
    EXPECT_TRUE(exchanges(b, a)) << b << " then " << a;
  }
  // The arrowed grooves: only from the tail.
  for (const auto& [tail, head] : {std::pair{1, 7}, std::pair{5, 1}, std::pair{11, 6}, std::pair{10, 16}}) {
    EXPECT_TRUE(exchanges(tail, head)) << tail << " then " << head;
    EXPECT_FALSE(exchanges(head, tail)) << head << " then " << tail;
  }
  // No groove at all: across a row, or the same tile twice.
  EXPECT_FALSE(exchanges(4, 10));
  EXPECT_FALSE(exchanges(8, 8));
}

TEST(TilePanelModel, TheSampleSolutionLaysOutTheCluePapersPanel) {
  puzzles::TileSwap panel = freshTilePanel();
  EXPECT_FALSE(panel.solved());
  for (std::size_t k = 0; k < kSolution.size(); ++k) {
    const auto& [first, second] = kSolution[k];
    EXPECT_TRUE(panel.swap(first, second)) << first << " then " << second;
    EXPECT_EQ(panel.solved(), k + 1 == kSolution.size()) << "after " << k + 1 << " exchanges";
  }
  EXPECT_EQ(panel.faces(), tilePanelLayout().goal);
}

// The places of the four animals, as one number.
int placesOf(const std::vector<int>& faces) {
  int key = 0;
  for (int animal = 5; animal >= 2; --animal)
    key = key * kPanelTiles + static_cast<int>(std::find(faces.begin(), faces.end(), animal) - faces.begin());
  return key;
}

// Breadth first over the places of the four animals: no shorter way exists.
TEST(TilePanelModel, TheFewestExchangesFromTheStartToTheGoalAreSixteen) {
  const TilePanelLayout& layout = tilePanelLayout();
  std::vector<int> exchangesTo(kPanelTiles * kPanelTiles * kPanelTiles * kPanelTiles, -1);
  exchangesTo[placesOf(layout.start)] = 0;
  std::deque<std::vector<int>> next{layout.start};
  const int goal = placesOf(layout.goal);
  while (!next.empty() && exchangesTo[goal] < 0) {
    const std::vector<int> faces = next.front();
    next.pop_front();
    for (int a = 1; a <= kPanelTiles; ++a)
      for (int b : layout.grooves[a - 1]) {
        std::vector<int> after = faces;
        std::swap(after[a - 1], after[b - 1]);
        int& steps = exchangesTo[placesOf(after)];
        if (steps >= 0) continue;
        steps = exchangesTo[placesOf(faces)] + 1;
        next.push_back(after);
      }
  }
  EXPECT_EQ(exchangesTo[goal], 16);
}

std::string tile(int k) {
  return "swappuzzle.M" + std::to_string(k);
}

struct TilePanel : NewGame {
  Clip& at(int k) { return farm.at(tile(k)); }
  int face(int k) { return at(k).frame(); }
  bool ringed(int k) { return at(k).at("m").frame() == 2; }
  void pair(int a, int b) {
    farm.tap(tile(a));
    farm.tap(tile(b));
  }
  // The first `count` exchanges of the solution, each played to its end.
  void solve(std::size_t count = kSolution.size()) {
    for (std::size_t k = 0; k < count; ++k) {
      pair(kSolution[k].first, kSolution[k].second);
      farm.settle();
    }
  }
  bool laidOutAfresh() {
    for (int k = 1; k <= kPanelTiles; ++k)
      if (face(k) != tilePanelLayout().start[k - 1] || ringed(k)) return false;
    return true;
  }
};

// A groove exchanges the faces, from either end of a plain one and only from the tail of an
// arrowed one; the tiles go home. Taps meanwhile are ignored.
TEST_F(TilePanel, APairAlongAGrooveExchangesAndAnyOtherIsLetGo) {
  farm.show("zoom31");
  ASSERT_TRUE(laidOutAfresh());
  const Point home9{at(9).x(), at(9).y()};
  farm.tap(tile(9));
  EXPECT_TRUE(ringed(9));
  farm.tap(tile(10));
  EXPECT_TRUE(ringed(10));
  farm.tap(tile(4));  // while the pair is under way
  EXPECT_FALSE(ringed(4));
  farm.settle();
  EXPECT_EQ(face(9), 2);
  EXPECT_EQ(face(10), 1);
  EXPECT_EQ((Point{at(9).x(), at(9).y()}), home9);
  EXPECT_FALSE(ringed(9) || ringed(10));

  // 10 has a groove down to 16, but 16 none back up: only the tail's tap exchanges.
  pair(16, 10);
  EXPECT_FALSE(ringed(16) || ringed(10));
  farm.settle();
  EXPECT_EQ(face(16), 4);
  EXPECT_EQ(face(10), 1);
  farm.tap(tile(16));
  farm.tap(tile(16));  // the same tile twice
  farm.settle();
  EXPECT_EQ(face(16), 4);
  pair(10, 16);
  farm.settle();
  EXPECT_EQ(face(10), 4);
  EXPECT_EQ(face(16), 1);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(farm.failures(), 0);
}

// The goal laid out before the paper is read wins nothing. Reading it means leaving the panel,
// which is then laid out afresh; the goal then takes the paper out of the bar and the panel
// swings open a moment later on the tenth coin.
TEST_F(TilePanel, TheGoalWinsOnlyOnceTheCluePaperHasBeenRead) {
  farm.give(CluePaper, l().cluepaper_taken);
  farm.show("zoom31");
  solve();
  EXPECT_FALSE(l().puzzlesolved[4]);
  EXPECT_TRUE(farm.inBar(CluePaper));
  farm.tap(tile(1));
  EXPECT_TRUE(ringed(1)) << "still live";
  farm.settle();

  farm.pressItem(CluePaper);
  farm.settle();
  ASSERT_EQ(farm.label(), "iner4");
  EXPECT_TRUE(l().swapclue_saw);
  farm.tap("closeBtn");
  farm.settle();
  ASSERT_EQ(farm.label(), "zoom31");
  EXPECT_TRUE(laidOutAfresh());

  solve(kSolution.size() - 1);
  pair(6, 7);
  farm.wait(1150);
  EXPECT_TRUE(l().puzzlesolved[4]);
  EXPECT_FALSE(farm.inBar(CluePaper));
  farm.tap(tile(1));
  EXPECT_FALSE(ringed(1)) << "the tiles take no more taps";
  EXPECT_EQ(farm.at("swappuzzle").frame(), 1);
  farm.wait(300);
  EXPECT_GT(farm.at("swappuzzle").frame(), 1);
  farm.settle();
  farm.tap("swappuzzle.coin10");
  farm.settle();
  EXPECT_TRUE(farm.inBar(Coin10));
  farm.show("main3");
  EXPECT_EQ(farm.at("swappuzzle").frame(), farm.at("swappuzzle").totalFrames());
  EXPECT_FALSE(farm.at("swappuzzle.coin10").visible());
  EXPECT_EQ(farm.failures(), 0);
}

// The clue paper opened from the bar while the winning pair slides: the pair never ends on the
// board it left, the paper is still in the bar when it is closed, and the panel starts again.
TEST_F(TilePanel, APairUnderWayWhenTheCluePaperIsOpenedNeverEnds) {
  l().swapclue_saw = true;
  farm.give(CluePaper, l().cluepaper_taken);
  farm.show("zoom31");
  solve(kSolution.size() - 1);
  pair(6, 7);
  farm.wait(200);
  farm.pressItem(CluePaper);
  farm.wait(50);
  ASSERT_EQ(farm.label(), "iner4");
  farm.wait(2000);
  EXPECT_FALSE(l().puzzlesolved[4]);
  farm.tap("closeBtn");
  farm.settle();
  EXPECT_TRUE(farm.inBar(CluePaper));
  EXPECT_FALSE(l().puzzlesolved[4]);
  EXPECT_TRUE(laidOutAfresh());
  EXPECT_EQ(farm.failures(), 0);
}

// Left in the moment between the win and the panel's opening, nothing is lost: the next arrival
// shows the open niche with its coin.
TEST_F(TilePanel, AWonPanelLeftBeforeItOpensIsOpenOnTheNextArrival) {
  l().swapclue_saw = true;
  farm.give(CluePaper, l().cluepaper_taken);
  farm.show("zoom31");
  solve(kSolution.size() - 1);
  pair(6, 7);
  farm.wait(1150);
  ASSERT_TRUE(l().puzzlesolved[4]);
  farm.show("main3");
  farm.wait(500);
  farm.show("zoom31");
  EXPECT_EQ(farm.at("swappuzzle").frame(), farm.at("swappuzzle").totalFrames());
  farm.tap("swappuzzle.coin10");
  farm.settle();
  EXPECT_TRUE(farm.inBar(Coin10));
  EXPECT_EQ(farm.failures(), 0);
}

// A pair let go settles for half a second; a pair exchanged at once after it ends only when its
// own slide and settling have, not when the let-go pair's settling does.
TEST_F(TilePanel, ALetGoPairNeverEndsTheNextPairEarly) {
  farm.show("zoom31");
  pair(7, 1);
  farm.wait(110);
  pair(9, 10);
  farm.wait(950);
  EXPECT_EQ(face(9), 1) << "exchanged before its own tweens ended";
  EXPECT_EQ(face(10), 2);
  farm.wait(100);
  EXPECT_EQ(face(9), 2);
  EXPECT_EQ(face(10), 1);
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
