// The cistern (main3) and its close-ups: the light well, a star at the pool's edge, and the lead
// pipe's valve in the open, where the bronze wheel is set on its bare spindle. The mosaic of sky,
// air and sea has a file of its own.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::cistern() {
  scene("main3");
  // The valve: the wheel set and turned opens the pipe's mouth in the gallery, where the box lies.
  // The valve's own `oc` is an empty picture that takes no tap; the box is taken at the mouth.
  puzzle(fw::in("main3", {}, false), "pipe1",
         {.solved = wheel_hit[1], .rewards = {fw::reward("oc", Box, box_taken1)}});

  // The light well, seen from below: nothing to do there.
  closeUp("zoom4", fw::backTo("main3"));
  closeUp("zoom19", fw::backTo("main3"));
  item(fw::in("zoom19"), "star3", Star3, star_taken[3]);
}

}  // namespace qv::level04
