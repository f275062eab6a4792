// The cave at the bottom of the well (main6) and its close-ups: the box that holds the Horn, and
// the cave painting that tells how the horn is to be played.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::cave() {
  scene("main6", [this] {
    handCursors({"zoom39", "zoom38", "shit10"});
    Clip& box = stopped("box9");
    if (clickFin[9]) {
      showLast(box);
      hideWhen(box.at("oc"), woodenstand_taken[21].value());
    }
  });

  closeUp("zoom38", fw::backTo("main6"), [this] {
    tapBox("box9", clickFin[9], {{"oc", Horn, &woodenstand_taken[21]}});
  });
  closeUp("zoom39", fw::backTo("main6"), [this] { Clue4_Saw = true; });  // the cave painting
}

}  // namespace qv::level01
