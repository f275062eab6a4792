// The ending: once the knob of the sea doors has turned, the boathouse's doors swing open under
// the input lock and the closing words rise over them; at their end the level is complete and the
// end screen follows. It needs no tap. A game saved on the way continues in the boathouse and
// ends again from the doors.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::ending() {
  // The words are bound before the doors, so that the doors' end always finds them waiting.
  bound(fw::in("main3", {}, false), "endtxt",
        {.start = [](Clip& c) { c.stop(); },
         .end =
             [this](Clip& c) {
               c.stop();
               completeLevel();
             }});
  bound(fw::in("main3", {}, false), "m3door",
        {.start =
             [this](Clip& c) {
               c.stop();
               if (!puz_solved[9] && !puz_solved[11]) return;
               // Nothing else in the room frees input until the end screen: the room's copies are
               // pictures, but for the board's, whose end script leaves the lock to the doors.
               enablefalse();
               c.playFrom(2);
             },
         .end =
             [this](Clip& c) {
               c.stop();
               puz_solved[11] = true;
               clip("endtxt").playFrom(2);
             }});
}

}  // namespace qv::level10
