// The well yard behind the tower (main5) and its close-ups: the well, whose rope the Chain mends
// so that it leads down into the cave; the notice board with the moon drawer's code; and the cup
// that the Key opens, holding a Bag and an Arrow.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::wellYard() {
  scene("main5");
  for (const char* plain : {"zoom37", "zoom43"}) closeUp(plain, fw::backTo("main5"));

  // The well: the Chain hung on its hook; from then on its rope leads down into the cave.
  puzzle(fw::in("zoom37"), "Well1", {.solved = obj_hit[20], .freesInput = true, .leadsTo = "main6"});

  // The notice board: looking at it is the clue of the moon drawer.
  closeUp("zoom40", fw::backTo("main5"));
  thing(fw::in("zoom40"), "Gboard",
        {.play =
             [this](Clip& notice) {
               onFrame(notice, 0, [this](Clip& board) {  // GboardFun1
                 board.stop();
                 enabletrue();
                 Clue5_Saw = true;
               });
             },
         .show = [](Clip& board) { board.jumpTo(1); }});

  // The cup: the Key opens it; its Bag and its Arrow can be taken in either order.
  puzzle(fw::in("zoom43"), "cup1",
         {.solved = obj_hit[23],
          .rewards = {fw::reward("oc1", Bag25, woodenstand_taken[25]),
                      fw::reward("oc2", Arrow32, woodenstand_taken[32])},
          .freesInput = true});
}

}  // namespace qv::level01
