// The cave at the bottom of the well (main6) and its close-ups: the box that holds the Horn, and
// the cave painting that tells how the horn is to be played.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::cave() {
  scene("main6");
  closeUp("zoom38", fw::backTo("main6"));
  tapBox(fw::in("zoom38"), "box9",
         {.opened = clickFin[9], .prizes = {fw::reward("oc", Horn, woodenstand_taken[21])}});
  closeUp("zoom39", fw::backTo("main6"), [this] { Clue4_Saw = true; });  // the cave painting
}

}  // namespace qv::level01
