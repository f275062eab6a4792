// The game table's board of thirteen cells (zoom23): its grooves, its start and goal, and what a
// visit of the board holds while the player moves the pieces. Nothing of it is saved; every
// arming deals the start layout afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/puzzles/move_board.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

namespace qv::level08 {

inline constexpr int kBoardCells = 13;
inline constexpr std::uint64_t kSlideMs = 300;   // a piece and the empty cell change places
inline constexpr std::uint64_t kSettleMs = 300;  // then both shrink to the board's scale
inline constexpr std::uint64_t kClearMs = 10;    // then the choice is let go and the goal tested
inline constexpr std::uint64_t kRefuseMs = 100;  // a refused move holds the board this long
inline constexpr double kCellScale = 0.7;
// The white rim of the chosen piece.
inline constexpr Glow kChosenGlow{
    .color = 0xffffffff, .strength = 1, .inner = true, .blurX = 10, .blurY = 10};

// The grooves by cell (the cells a piece on it may move to), the start and the goal: frame 1 an
// empty cell, 2 to 7 the pieces.
const puzzles::Links& boardGrooves();
const std::vector<int>& boardStart();
const std::vector<int>& boardGoal();
puzzles::MoveBoard freshBoard();

// What the board asks of its level. Every later step holds back once the view is left, or an
// inner view opens over it, so a move in flight simply ends there.
struct BoardHost {
  std::function<void(Clip&, TweenProperty, double to, std::uint64_t ms, std::function<void()> done)> tween;
  std::function<void(std::uint64_t ms, std::function<void()> step)> after;
  std::function<void(std::string_view)> sound;
  std::function<void(Clip&, std::function<void()>)> onClick;
  std::function<void(Clip&)> offClick;
  std::function<void(Clip& board)> solved;  // the goal reached: the flag, the board sinks
};

// One arming of the board: the model, the cells with their home places and whether a move is
// under way. A new arming starts a new visit, so nothing of a visit that was left lingers.
class BoardVisit : public std::enable_shared_from_this<BoardVisit> {
 public:
  BoardVisit(BoardHost host, Clip& board);
  void arm();  // the start layout, nothing chosen, every cell a button
  void clicked(int cell);

  const puzzles::MoveBoard& model() const { return model_; }
  bool busy() const { return busy_; }

 private:
  Clip* cell(int k) const { return cells_.at(static_cast<std::size_t>(k - 1)).lock().get(); }
  void glow(int k, bool on) const;
  void glowOffEverywhere() const;
  void boardTakesInput(bool on) const;
  void slide(int from, int to);
  void settle(int from, int to);
  void exchanged(int from, int to);
  void refuse(int from, int to);
  void letGo(bool testGoal);

  BoardHost host_;
  std::weak_ptr<Clip> board_;
  std::vector<std::weak_ptr<Clip>> cells_;  // cell k at [k-1]
  std::vector<Point> home_;
  puzzles::MoveBoard model_ = freshBoard();
  bool busy_ = false;
};

struct MoveBoardState {
  std::shared_ptr<BoardVisit> visit;  // the board's present arming, if any
};

}  // namespace qv::level08
