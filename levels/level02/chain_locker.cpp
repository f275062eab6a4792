// The chain locker's board in the boathouse (zoom9): twenty cells of crates, four rows of five,
// and eighteen arrows, each pushing its row or column one cell on. With the star crate in the top
// left corner and the two anchor crates in the top right and bottom left, the board slides up into
// the loft and the locker opens on the Chain.
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

constexpr int kEmpty = 3;  // the cells' frame for no crate

puzzles::PushBoard startLayout() {
  // 1: a plain crate, 2: an anchor crate, 4: the star crate; row by row.
  std::vector<int> cells = {1, 2, 3, 1, 3,  //
                            1, 1, 2, 3, 1,  //
                            1, 3, 3, 1, 1,  //
                            3, 1, 1, 4, 3};
  std::vector<int> goal(cells.size(), 0);
  goal[0] = 4;   // p1
  goal[4] = 2;   // p5
  goal[15] = 2;  // p16
  return {std::move(cells), puzzles::PushBoard::gridLines(4, 5), kEmpty, std::move(goal)};
}

}  // namespace

void GameMc2::chainLocker() {
  closeUp("zoom9", fw::backTo("main3"));
  // Each arrow's line is marked by the bar over its row (hit1 to hit4) or column (v1 to v5).
  std::vector<std::string> lines = {"hit1", "hit2", "hit3", "hit4", "v1", "v2", "v3", "v4", "v5",
                                    "hit4", "hit3", "hit2", "hit1", "v5", "v4", "v3", "v2", "v1"};
  pushBoard(fw::in("zoom9"), "zm9_mc",
            {.start = startLayout(), .lineMarkers = std::move(lines), .solved = puzzlesolved[17]},
            {fw::reward("oc", Chain, chain_taken1)});
}

}  // namespace qv::level02
