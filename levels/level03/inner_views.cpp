// The inner views of the items carried, each on the checked tea towel: the big torn corner, on
// which the two other pieces are laid (its paper is a socket box of its own); the carved box,
// which slides open at one tap on the wooden star; the lemon, which the knife cuts on the sun
// medallion; and the clue paper, unrolled, whose reading the tile panel needs.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::innerViews() {
  // The paper is shown whole on its second frame, which must be its last: its script marks the
  // drawing read.
  innerView("iner1", [this] { expectFrames(clip("arwpaper"), 2, 2); });

  // The carved box: one tap slides its lid out, input left free; the star inside. Once the star
  // is taken the emptied box leaves the bar as the view closes.
  innerView("iner2");
  puzzle(fw::in("iner2"), "ibox",
         {.solved = ibox_click,
          .arm = [this](Clip& box) { Click_Movefun(box, box, ibox_click, 2, "", false, false); },
          .rewards = {fw::reward("star", WoodStar, star_taken)}});

  // The lemon: the knife dropped on it cuts it open on the sun medallion.
  innerView("iner3");
  puzzle(fw::in("iner3"), "iorange",
         {.solved = knife_Hit, .rewards = {fw::reward("symbol4", SunMedal, symbol_taken[4])}});

  // The clue paper: opening it is reading it.
  innerView("iner4", [this] { swapclue_saw = true; });
}

}  // namespace qv::level03
