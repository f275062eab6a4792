// The move board model: choosing a token, moving it to a neighbour, refusing and cancelling, and
// the maple castle's board, whose goal lies fifteen moves from its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/puzzles/move_board.h"

namespace qv::puzzles {
namespace {

using Outcome = MoveBoard::Outcome;

// The castle's thirteen cells: 1 an empty cell, 2 to 7 the tokens.
const Links kNeighbours = {{4, 7, 3, 2, 6},
                           {3, 5, 7, 1, 8},
                           {1, 2, 7},
                           {1, 6, 7},
                           {2, 7, 8},
                           {1, 4, 7, 9, 12},
                           {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12},
                           {5, 7, 10, 12, 13},
                           {6, 7, 12},
                           {7, 8, 13},
                           {7, 12, 13},
                           {9, 7, 11, 6, 13},
                           {7, 10, 11, 8, 12}};
const std::vector<int> kStart = {1, 1, 2, 7, 3, 1, 1, 1, 6, 4, 5, 1, 1};
const std::vector<int> kGoal = {1, 1, 5, 3, 7, 1, 1, 1, 4, 6, 2, 1, 1};

MoveBoard castle(std::vector<int> cells = kStart) {
  return MoveBoard(std::move(cells), kNeighbours, kGoal);
}

TEST(MoveBoard, ClicksChooseMoveRefuseAndCancel) {
  struct Click {
    int cell;
    Outcome outcome;
  };
  struct Case {
    const char* what;
    std::vector<Click> clicks;
    std::vector<int> after;  // the layout after the clicks
  };
  const std::vector<Case> cases = {
      {"a token to an empty neighbour",
       {{3, Outcome::Chosen}, {1, Outcome::Moved}},
       {2, 1, 1, 7, 3, 1, 1, 1, 6, 4, 5, 1, 1}},
      {"an empty cell that is no neighbour", {{3, Outcome::Chosen}, {13, Outcome::Refused}}, kStart},
      {"a second token cancels",
       {{3, Outcome::Chosen}, {4, Outcome::Cancelled}, {4, Outcome::Chosen}},
       kStart},
      {"the chosen token again cancels", {{3, Outcome::Chosen}, {3, Outcome::Cancelled}}, kStart},
      {"an empty cell with nothing chosen",
       {{7, Outcome::None}, {0, Outcome::None}, {14, Outcome::None}},
       kStart},
      {"a refusal lets the choice go",
       {{5, Outcome::Chosen}, {6, Outcome::Refused}, {6, Outcome::None}},
       kStart},
  };
  for (const Case& c : cases) {
    MoveBoard board = castle();
    for (const Click& k : c.clicks)
      EXPECT_EQ(board.click(k.cell).outcome, k.outcome) << c.what << ", cell " << k.cell;
    EXPECT_EQ(board.cells(), c.after) << c.what;
  }
}

TEST(MoveBoard, AStepNamesBothCellsAndTheChoiceOffersItsRow) {
  MoveBoard board = castle();
  EXPECT_TRUE(board.choices().empty());
  const MoveBoard::Step chose = board.click(5);
  EXPECT_EQ(chose.from, 5);
  EXPECT_EQ(board.chosen(), 5);
  EXPECT_EQ(board.choices(), (std::vector<int>{2, 7, 8}));
  const MoveBoard::Step moved = board.click(8);
  EXPECT_EQ(moved.outcome, Outcome::Moved);
  EXPECT_EQ(moved.from, 5);
  EXPECT_EQ(moved.to, 8);
  EXPECT_FALSE(board.chosen());
  EXPECT_TRUE(board.isEmpty(5));
  EXPECT_EQ(board.value(8), 3);
}

// Every pair of cells is joined both ways but three, which are refused like cells out of reach.
TEST(MoveBoard, ThreeGroovesGoOneWayOnly) {
  const std::vector<std::pair<int, int>> oneWay = {{2, 8}, {8, 12}, {13, 7}};
  for (int a = 1; a <= 13; ++a) {
    for (int b = 1; b <= 13; ++b) {
      if (!linked(kNeighbours, a, b) || linked(kNeighbours, b, a)) continue;
      EXPECT_NE(std::find(oneWay.begin(), oneWay.end(), std::pair{a, b}), oneWay.end()) << a << " to " << b;
    }
  }
  for (auto [from, to] : oneWay) {
    std::vector<int> forward(13, 1), back(13, 1);
    forward[from - 1] = 2;
    back[to - 1] = 2;
    MoveBoard there = castle(forward), home = castle(back);
    there.click(from);
    EXPECT_EQ(there.click(to).outcome, Outcome::Moved) << from << " to " << to;
    home.click(to);
    EXPECT_EQ(home.click(from).outcome, Outcome::Refused) << to << " to " << from;
    EXPECT_EQ(home.cells(), back);
  }
}

TEST(MoveBoard, IsSolvedOnlyOnItsGoal) {
  EXPECT_FALSE(castle().solved());
  EXPECT_TRUE(castle(kGoal).solved());
  EXPECT_THROW(MoveBoard(kStart, {{2}}, kGoal), BoardError);
  EXPECT_THROW(MoveBoard(kStart, kNeighbours, {1, 1}), BoardError);
}

// A layout packed three bits a cell, so that the search keeps a million of them cheaply.
using Packed = std::uint64_t;
Packed packed(const std::vector<int>& cells) {
  Packed key = 0;
  for (int v : cells) key = key << 3 | static_cast<Packed>(v);
  return key;
}
int valueOf(Packed layout, int cell) {
  return static_cast<int>(layout >> (3 * (13 - cell)) & 7);
}
Packed swapped(Packed layout, int a, int b) {
  const Packed va = static_cast<Packed>(valueOf(layout, a)), vb = static_cast<Packed>(valueOf(layout, b));
  const int sa = 3 * (13 - a), sb = 3 * (13 - b);
  layout &= ~(Packed{7} << sa) & ~(Packed{7} << sb);
  return layout | vb << sa | va << sb;
}

// What one search side knows of a layout: how far it lies, and the move that links it to the
// layout it was found from (made from there going forwards, undone from there going backwards).
struct Came {
  int depth = 0;
  Packed via = 0;
  std::pair<int, int> move;
};
using Seen = std::unordered_map<Packed, Came>;

// Widens one side by a whole layer; gives the layout where the two sides meet best, if any.
std::optional<Packed> widen(Seen& side, std::vector<Packed>& layer, const Seen& other, bool forwards) {
  std::vector<Packed> next;
  std::optional<Packed> meet;
  int best = 0;
  for (Packed at : layer) {
    for (int from = 1; from <= 13; ++from) {
      for (int to : kNeighbours[from - 1]) {
        const bool can = forwards ? valueOf(at, from) != 1 && valueOf(at, to) == 1
                                  : valueOf(at, from) == 1 && valueOf(at, to) != 1;
        if (!can) continue;
        const Packed found = swapped(at, from, to);
        if (!side.emplace(found, Came{side.at(at).depth + 1, at, {from, to}}).second) continue;
        next.push_back(found);
        if (auto o = other.find(found); o != other.end() && (!meet || o->second.depth < best)) {
          meet = found;
          best = o->second.depth;
        }
      }
    }
  }
  layer = std::move(next);
  return meet;
}

// The fewest moves from the start to the goal, by a search from both ends at once, a layer at
// a time (the board has over a million layouts; each end reaches a few thousand).
std::vector<std::pair<int, int>> shortestSolution() {
  const Packed start = packed(kStart), goal = packed(kGoal);
  Seen ahead{{start, {}}}, behind{{goal, {}}};
  std::vector<Packed> front{start}, back{goal};
  std::optional<Packed> meet = start == goal ? std::optional(start) : std::nullopt;
  while (!meet && !front.empty() && !back.empty()) {
    meet =
        front.size() <= back.size() ? widen(ahead, front, behind, true) : widen(behind, back, ahead, false);
  }
  std::vector<std::pair<int, int>> moves;
  if (!meet) return moves;
  for (Packed at = *meet; at != start; at = ahead.at(at).via) moves.insert(moves.begin(), ahead.at(at).move);
  for (Packed at = *meet; at != goal; at = behind.at(at).via) moves.push_back(behind.at(at).move);
  return moves;
}

// One shortest way, as the walkthrough plays it (cell to cell):
//   3-1 4-6 5-7 7-4 6-7 7-5 9-6 10-7 7-9 6-7 7-10 11-7 7-3 1-7 7-11
TEST(MoveBoard, TheCastlesGoalLiesFifteenMovesFromItsStart) {
  const auto moves = shortestSolution();
  ASSERT_EQ(moves.size(), 15u);
  MoveBoard board = castle();
  for (std::size_t k = 0; k < moves.size(); ++k) {
    ASSERT_EQ(board.click(moves[k].first).outcome, Outcome::Chosen);
    ASSERT_EQ(board.click(moves[k].second).outcome, Outcome::Moved);
    EXPECT_EQ(board.solved(), k + 1 == moves.size());
  }
  const std::vector<std::pair<int, int>> written = {{3, 1},  {4, 6},  {5, 7},  {7, 4}, {6, 7},
                                                    {7, 5},  {9, 6},  {10, 7}, {7, 9}, {6, 7},
                                                    {7, 10}, {11, 7}, {7, 3},  {1, 7}, {7, 11}};
  MoveBoard replay = castle();
  for (auto [from, to] : written) {
    replay.click(from);
    replay.click(to);
  }
  EXPECT_TRUE(replay.solved());
}

}  // namespace
}  // namespace qv::puzzles
