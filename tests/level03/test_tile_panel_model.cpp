// The tile panel's own table, apart from its clips: the one-way grooves, and how far the clue
// paper's layout lies from the one the player finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "level03/tile_panel.h"

namespace qv::level03 {
namespace {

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
  const std::array<std::pair<int, int>, 16> moves = {{{9, 10},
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
  puzzles::TileSwap panel = freshTilePanel();
  EXPECT_FALSE(panel.solved());
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const auto& [first, second] = moves[k];
    EXPECT_TRUE(panel.swap(first, second)) << first << " then " << second;
    EXPECT_EQ(panel.solved(), k + 1 == moves.size()) << "after " << k + 1 << " exchanges";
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

}  // namespace
}  // namespace qv::level03
