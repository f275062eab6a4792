// The picture board on the ring fence (zoom28's `puz28`, with its copy in the big top): nine tiles
// of the poster in a three-by-three frame and four knobs, each turning the two-by-two block of
// tiles round it a quarter turn clockwise. Nothing of the tiles is saved: every arming lays the
// start out afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/puzzles/cyclic_shift.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

namespace qv::level11 {

inline constexpr int kGridCells = 9;
inline constexpr int kGridKnobs = 4;
inline constexpr std::uint64_t kSlideMs = 500;      // a turn: each tile of the block slides on
inline constexpr std::uint64_t kGridOpensMs = 300;  // the goal reached, the board swings aside

// The blocks `z28arrWheel0` to `z28arrWheel3` (knob k turns block k - 1), each its four cells in
// clockwise order; a turn carries each tile to the next cell of its block, the last to the first.
const puzzles::Links& gridBlocks();
// The cells' frames, cells 1 to 9 row by row: the start (`array`) and the goal.
const std::vector<int>& gridStart();
const std::vector<int>& gridGoal();
puzzles::CyclicShift freshGrid();

// What the board asks of its level. The slides' ends hold back once the view is left, so a turn
// in flight simply ends there.
struct GridHost {
  std::function<void(Clip&, TweenProperty, double to, std::uint64_t ms, std::function<void()> done)> tween;
  std::function<void(Clip&, std::function<void()>)> onClick;
  std::function<void(Clip&)> offClick;
  std::function<bool()> clueSeen;          // the poster unrolled: the goal then opens the board
  std::function<void(Clip& grid)> solved;  // the goal reached with the clue seen
};

// One arming of the board: the cells with their home places and the turn under way. A new arming
// starts a new visit, so nothing of a turn that was left lingers.
class GridVisit : public std::enable_shared_from_this<GridVisit> {
 public:
  GridVisit(GridHost host, Clip& grid);
  void arm();  // `getpos`: the start layout, the knobs live
  void z28rotateFun(int knob);

  bool turning() const { return !z28arrRotate.empty(); }
  std::vector<int> frames() const;  // what the cells show, cells 1 to 9

 private:
  Clip* cell(int k) const { return cells_.at(static_cast<std::size_t>(k - 1)).lock().get(); }
  void knobsListen(bool on);
  void tweenEndFun1();
  void tweenEndFun3();
  void checkfun1();

  GridHost host_;
  std::weak_ptr<Clip> grid_;
  std::vector<std::weak_ptr<Clip>> cells_;  // cell k at [k-1]
  std::vector<std::weak_ptr<Clip>> knobs_;  // knob k at [k-1]
  std::vector<Point> home_;                 // each cell's `dx`, `dy`
  std::vector<int> z28arrRotate;            // the block being turned; empty while none turns
  int z28frame = 0;                         // what its fourth cell showed before the turn
  int z28count1 = 0;                        // slides of the turn ended so far
};

}  // namespace qv::level11
