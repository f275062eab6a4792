// The sign stand of the hall (zoom8): four buttons pressed in the order the rune stone tells
// (sun four times, moon six, star three, leaf five) open the stand beside it, which holds the
// Wooden box. The presses so far live in memory only: leaving the close-up keeps them, a wrong
// press and the closing of any inner view start the order again.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::pressOrder() {
  closeUp("zoom8", fw::backTo("main1"));
  // The hall shows the stand standing; the buttons take presses in its close-up.
  thing(fw::in("zoom8"), "stand10",
        {.parts = fw::numbered("b", 4),
         .play =
             [this](Clip& panel) {
               panel.stop();
               onFrame(panel, 0, [this](Clip& stand) {
                 stand.stop();
                 // onmmw: the button goes down, input waits 50 ms, and then the press is counted
                 // (checkee).
                 Level::pressOrder(stand, {.order = &order_,
                                           .count = 4,
                                           .solved = puzzlesolved6,
                                           .when = Clue3_Saw,
                                           .event = ClipEvent::Press,
                                           .downMs = 50,
                                           .opens = [this](Clip&) {
                                             visiblefalse(RuneStone);
                                             clip("stand11").playFrom(2);
                                           }});
               });
             },
         .show = [](Clip& stand) { stand.stop(); }});
  puzzle(fw::in("zoom8"), "stand11",
         {.solved = puzzlesolved6, .rewards = {fw::reward("oc", WoodenBox, woodenstand_taken[4])}});
}

}  // namespace qv::level01
