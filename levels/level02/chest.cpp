// The vault (main6) and its close-ups: the captain's chest under the anchor, wheel, lighthouse
// and whale, whose compass dials are set by the four roses of his chart.
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::chest() {
  scene("main6");
  closeUp("zoom61", fw::backTo("main6"));
  // Each dial shows all eight points of its rose; the anchor and the wheel read the same
  // either way round. The lid rises 300 ms after the last turn, silently.
  closeUp("zoom24", fw::backTo("main6"));
  lockedContainer(fw::in("zoom24"), "zm24_mc",
                  {.dials = "N",
                   .answer = {{3, 7}, {2, 6}, 5, 6},
                   .solved = puzzlesolved[10],
                   .plays = 2,
                   .sound = "",
                   .dialSound = "",
                   .openDelayMs = 300,
                   .faces = puzzles::Faces::All},
                  {fw::reward("oc", Statue20, man_taken[2])});
}

}  // namespace qv::level02
