// The inner views of the items carried: the Box, the Wooden box and the three bags open with one
// tap and hold items; the Clue paper and the Scroll unfold to show a drawer's code; the rune
// stone shows the press order. No item opens iner9 to iner14; they only have their close button.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::innerViews() {
  struct Container {
    const char* view;
    const char* box;
    int flag;  // its clickFin number
    fw::Rewards prizes;
  };
  const Container containers[] = {
      {"iner1",
       "box8",
       8,
       {fw::reward("oc1", RuneStone, woodenstand_taken[31]),
        fw::reward("oc2", Arrow30, woodenstand_taken[30])}},
      {"iner3", "box7", 7, {fw::reward("oc", Handle, woodenstand_taken[5])}},
      {"iner4", "box6", 6, {fw::reward("oc", Seed26, woodenstand_taken[26])}},
      {"iner5", "box5", 5, {}},  // the Clue paper: opening it is the feather drawer's clue
      {"iner6", "box4", 4, {}},  // the Scroll: the star drawer's clue
      {"iner7", "box3", 3, {fw::reward("oc", Seed27, woodenstand_taken[27])}},
      {"iner8", "box2", 2, {fw::reward("oc", Seed28, woodenstand_taken[28])}},
  };
  for (const Container& c : containers) {
    innerView(c.view);
    tapBox(fw::in(c.view), c.box, {.opened = clickFin[c.flag], .prizes = c.prizes});
  }
  innerView("iner2", [this] { Clue3_Saw = true; });  // the rune stone
  for (int k = 9; k <= 14; ++k) innerView("iner" + std::to_string(k));
}

}  // namespace qv::level01
