// The game board (zoom25's m3zm25, with the same scripts on its copy in the boathouse). The
// tokens live in the cells' frames alone: every arming lays the start out again, so a board left
// half done is dealt afresh at the next visit. Solved, the cells go dead and the board's top
// slides aside 300 ms later; the open drawer offers the blue-corded letter and the iron rod.
#include "level10/game_mc10.h"

namespace qv::level10 {
namespace {

std::string cellName(int k) {
  return "n" + std::to_string(k);
}

std::vector<std::string> boardParts() {
  std::vector<std::string> out;
  for (int k = 1; k <= kBoardCells; ++k) out.push_back(cellName(k));
  out.push_back("mc");
  out.push_back("mc1");
  return out;
}

// The board as its cells show it.
puzzles::TokenSlide shownBoard(const Clip& board) {
  std::vector<int> cells;
  for (int k = 1; k <= kBoardCells; ++k) cells.push_back(board.at(cellName(k)).frame());
  return puzzles::TokenSlide(std::move(cells), boardLinks(), boardGoal());
}

}  // namespace

void GameMc10::tokenBoard() {
  const fw::ClipBinding scripts{.start = [this](Clip& b) { startm3zm25(b); },
                                .end = [this](Clip& b) { stopm3zm25(b); }};
  bound(fw::in("zoom25"), "m3zm25", scripts, scripts, boardParts());
}

void GameMc10::startm3zm25(Clip& board) {
  board.stop();
  if (puz_solved[10]) return board.jumpTo(board.totalFrames());
  for (int k = 1; k <= kBoardCells; ++k) {
    Clip& cell = board.at(cellName(k));
    cell.setHandCursor(true);
    react(cell, ClipEvent::Click, [this, k, w = std::weak_ptr<Clip>(board.self())](Clip&) {
      if (auto b = w.lock()) fun(*b, k);
    });
  }
  getpos(board);
}

void GameMc10::getpos(Clip& board) {
  for (int k = 1; k <= kBoardCells; ++k) board.at(cellName(k)).jumpTo(boardStart()[k - 1]);
}

// The tapped token slides into the first empty cell its row lists; the goal is tested after
// every tap, whether anything moved or not.
void GameMc10::fun(Clip& board, int k) {
  puzzles::TokenSlide shown = shownBoard(board);
  if (auto to = shown.slideTarget(k)) {
    board.at(cellName(*to)).jumpTo(shown.value(k));
    board.at(cellName(k)).jumpTo(1);
  }
  checkfun(board);
}

// The goal: the flag at once, the cells dead, and the top slides aside 300 ms later, on this
// board only. Once the player has left the view the opening holds back: the flag is set, so the
// next arrival (the close-up or the boathouse's copy) shows the board open, and the copy is never
// played over again while a reward of it may be on its way to the bar.
void GameMc10::checkfun(Clip& board) {
  if (!shownBoard(board).solved()) return;
  puz_solved[10] = true;
  for (int k = 1; k <= kBoardCells; ++k) {
    Clip& cell = board.at(cellName(k));
    unreact(cell, ClipEvent::Click);
    cell.setHandCursor(false);
  }
  after(
      kBoardOpensMs,
      [w = std::weak_ptr<Clip>(board.self())] {
        if (auto b = w.lock()) b->playFrom(2);
      },
      fw::Hold::View);
}

// The board never takes the input lock itself. Once the knob has turned, the sea doors hold it
// from the boathouse's arrival to the end screen, and the room's copy of a solved board, shown
// open as the doors begin to play, must not give it back.
void GameMc10::stopm3zm25(Clip& board) {
  board.stop();
  if (!puz_solved[9]) enabletrue();
  offer(board, {fw::reward("mc", CluePaper3, cluepaper3_taken), fw::reward("mc1", Lever1, lever1_taken)});
}

}  // namespace qv::level10
