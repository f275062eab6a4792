// The picture board's tables and its turns. A knob's turn slides the four tiles of its block each
// onto the next cell's square; once all four have arrived they stand back on their own squares
// and the pictures move one cell on instead, so every cell keeps its place on the board.
#include <array>
#include <string>
#include <utility>

#include "level11/game_mc11.h"
#include "level11/grid.h"

namespace qv::level11 {

namespace {
template <std::size_t N>
std::vector<int> row(const std::array<int, N>& a) {
  return {a.begin(), a.end()};
}
}  // namespace

const puzzles::Links& gridBlocks() {
  static const puzzles::Links blocks = {row(GameMc11::z28arrWheel0), row(GameMc11::z28arrWheel1),
                                        row(GameMc11::z28arrWheel2), row(GameMc11::z28arrWheel3)};
  return blocks;
}

// `array` lays the start out on the cells that `z28mainArray` lists, cells 1 to 9 in order.
const std::vector<int>& gridStart() {
  static const std::vector<int> start = [] {
    std::vector<int> out(kGridCells);
    for (int i = 0; i < kGridCells; ++i) out[GameMc11::z28mainArray[i] - 1] = GameMc11::array[i];
    return out;
  }();
  return start;
}

// Frame f is the f-th ninth of the poster as painted; the goal puts the poster together.
const std::vector<int>& gridGoal() {
  static const std::vector<int> goal = row(GameMc11::z28goal);
  return goal;
}

puzzles::CyclicShift freshGrid() {
  return puzzles::CyclicShift(gridStart(), gridBlocks(), gridGoal());
}

GridVisit::GridVisit(GridHost host, Clip& grid) : host_(std::move(host)), grid_(grid.self()) {}

void GridVisit::arm() {
  auto grid = grid_.lock();
  if (!grid) return;
  for (int k = 1; k <= kGridKnobs; ++k) {
    Clip& knob = grid->at("n" + std::to_string(k));
    knob.stop();
    knobs_.push_back(knob.self());
  }
  knobsListen(true);
  for (int k = 1; k <= kGridCells; ++k) {
    Clip& c = grid->at("i" + std::to_string(k));
    c.jumpTo(gridStart()[k - 1]);
    cells_.push_back(c.self());
    home_.push_back({c.x(), c.y()});
  }
}

void GridVisit::knobsListen(bool on) {
  for (int k = 1; k <= kGridKnobs; ++k) {
    auto knob = knobs_[k - 1].lock();
    if (!knob) continue;
    if (!on) {
      host_.offClick(*knob);
      continue;
    }
    knob->setHandCursor(true);
    host_.onClick(*knob, [weak = weak_from_this(), k] {
      if (auto self = weak.lock()) self->z28rotateFun(k);
    });
  }
}

// No knob listens while the turn runs: a second turn cannot start under it.
void GridVisit::z28rotateFun(int knob) {
  if (turning()) return;
  knobsListen(false);
  z28arrRotate = gridBlocks().at(knob - 1);
  const int n = static_cast<int>(z28arrRotate.size());
  if (Clip* last = cell(z28arrRotate.back())) z28frame = last->frame();
  for (int i = 0; i < n; ++i) {
    Clip* c = cell(z28arrRotate[i]);
    if (!c) return;
    const Point to = home_[z28arrRotate[(i + 1) % n] - 1];
    host_.tween(*c, TweenProperty::Y, to.y, kSlideMs, {});
    host_.tween(*c, TweenProperty::X, to.x, kSlideMs, [self = shared_from_this()] { self->tweenEndFun1(); });
  }
}

void GridVisit::tweenEndFun1() {
  if (++z28count1 < static_cast<int>(z28arrRotate.size())) return;
  tweenEndFun3();
  z28count1 = 0;
}

void GridVisit::tweenEndFun3() {
  const std::vector<int> cycle = std::exchange(z28arrRotate, {});
  for (int k : cycle)
    if (Clip* c = cell(k)) c->moveTo(home_[k - 1]);
  for (std::size_t i = cycle.size() - 1; i >= 1; --i) {
    Clip* to = cell(cycle[i]);
    const Clip* from = cell(cycle[i - 1]);
    if (to && from) to->jumpTo(from->frame());
  }
  if (Clip* first = cell(cycle.front())) first->jumpTo(z28frame);
  knobsListen(true);
  checkfun1();
}

// The goal with the poster not yet unrolled leaves the knobs live: turning the board away and
// back again, once the poster has been seen, opens it.
void GridVisit::checkfun1() {
  if (frames() != gridGoal() || !host_.clueSeen()) return;
  for (const auto& weak : knobs_)
    if (auto knob = weak.lock()) knob->setHandCursor(false);
  knobsListen(false);
  if (auto grid = grid_.lock()) host_.solved(*grid);
}

std::vector<int> GridVisit::frames() const {
  std::vector<int> out;
  for (int k = 1; k <= kGridCells; ++k) {
    const Clip* c = cell(k);
    out.push_back(c ? c->frame() : 0);
  }
  return out;
}

}  // namespace qv::level11
