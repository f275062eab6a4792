// The box of six buttons in the crypt (zoom38) and the casket's four (the Box's inner view): each
// opens when its buttons are pressed in the order of its clue, the frieze's ten signs or the
// seasons of the whole fresco. Until the clue has been seen the buttons take no presses. A right
// press lights one more ring round its button, a wrong one puts every ring out and starts no
// attempt; every visit starts afresh. The last right press opens the box a moment later, input
// left free; if the player has moved on by then, the next visit finds it open.
#include "level04/game_mc4.h"

namespace qv::level04 {
namespace {

constexpr std::uint64_t kOpenMs = 400;  // after the last right press

}  // namespace

void GameMc4::clickOrder() {
  // The six buttons open on a moon; the clue paper, its signs of no more use, leaves the bar.
  closeUp("zoom38", fw::backTo("main5"));
  pressOrder(fw::in("zoom38"), "box9",
             {.order = &box9Order_,
              .count = 6,
              .buttons = "n",
              .solved = puzzle_solved[2],
              .opens = [](Clip& box) { box.playFrom("s11"); },
              .anew = true,
              .heard = Clue1_Saw,
              .lights = true,
              .sound = "",
              .locksOnSolve = false,
              .opensAfterMs = kOpenMs},
             {fw::reward("oc", Moon2, lever_taken[2])}, [this](Clip&) { visiblefalse(CluePaper); });

  // The casket's lid springs (its second frame, its last) on the second sun disc.
  pressOrder(fw::in("iner1", {}, false), "box10",
             {.order = &box10Order_,
              .count = 4,
              .buttons = "n",
              .solved = puzzle_solved[3],
              .opens = [](Clip& box) { box.jumpTo(2); },
              .anew = true,
              .heard = Clue3_Saw,
              .lights = true,
              .sound = "",
              .locksOnSolve = false,
              .opensAfterMs = kOpenMs},
             {fw::reward("oc", SunDisc2, doorsymbol_taken[2])});
}

}  // namespace qv::level04
