// The inner views of the items carried, each on the dark linen cloth: the Box, the little casket
// whose buttons open it (its press order has a file of its own); the Sack, which the knife cuts
// open on the stitched tag and a fresco fragment; the Clue paper, which unfolds at a tap on the
// frieze's ten signs.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::innerViews() {
  // The casket's lid is shut on its first frame and sprung on its second, its last.
  innerView("iner1", [this] { expectFrames(clip("box10"), 2, 2); });

  // The sack, cut, shows its tag (the lock box's first panel) every time it is seen open; the
  // knife comes back to the bar unless it has cut the doll's cord already.
  innerView("iner2");
  puzzle(fw::in("iner2", {}, false), "bundle1",
         {.solved = knife_hit[2],
          .opened =
              [this](Clip&) {
                Clue4_Saw = true;
                knifeBack();
              },
          .rewards = {fw::reward("oc", WinterPiece, cluepiece_taken[4])}});

  // The paper unfolds at one tap, silently, input held until it lies open; read every time it
  // is seen open.
  innerView("iner3");
  tapBox(fw::in("iner3", {}, false), "cluepaper2",
         {.opened = Click_Move[3], .tap = "", .sound = "", .from = "s11", .atEnd = [this](Clip&) {
            Clue1_Saw = true;
          }});
}

}  // namespace qv::level04
