// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level03/game_mc3.h"

namespace qv::level03 {

// Where each item ends once taken: in the bar, or used once its flag is set. A save that took an
// item and kept it nowhere could never be finished; one that used an item and still holds it
// loses it at the game entry. An item a save puts in the bar counts as taken.
void GameMc3::saves() {
  struct Row {
    int kind;
    fw::Flag& taken;
    fw::Flag& used;
  };
  const Row rows[] = {
      {Gourd, pear_taken, veg_Hit[1]},
      {Apple, apple_taken, veg_Hit[3]},
      {Carrot, carrot_taken, veg_Hit[2]},
      {Beetroot, onion_taken, veg_Hit[4]},
      {Coin1, coin_taken[1], coin_Hit[1]},
      {Stick, stick_taken, stick_Hit},
      {Key, key_taken1, key_Hit1},
      {Coin2, coin_taken[2], coin_Hit[2]},
      {Hammer, hammer_taken, hammer_Hit},
      {Chisel, chisel_taken, chisel_Hit},
      {WoodOpener, knob_taken, knob_Hit},
      {Coin3, coin_taken[3], coin_Hit[3]},
      {Coin4, coin_taken[4], coin_Hit[4]},
      {TornCorner, bp_taken[1], puzzlesolved[3]},
      {TornStrip, bp_taken[2], bp_Hit[2]},
      {SmallCorner, bp_taken[3], bp_Hit[3]},
      {Coin5, coin_taken[5], coin_Hit[5]},
      {Coin6, coin_taken[6], coin_Hit[6]},
      {CrowBar, rod_taken, rod_Hit},
      {CarvedBox, box_taken, star_taken},
      {Coin7, coin_taken[7], coin_Hit[7]},
      {Coin8, coin_taken[8], coin_Hit[8]},
      {Coin9, coin_taken[9], coin_Hit[9]},
      {WheatMedal, symbol_taken[1], symbol_Hit[1]},
      {HorseshoeMedal, symbol_taken[2], symbol_Hit[2]},
      {Lemon, orange_taken, symbol_taken[4]},
      {Knife, knife_taken, knife_Hit},
      {WoodKnob, screw_taken, screw_Hit},
      {BeeMedal, symbol_taken[3], symbol_Hit[3]},
      {CluePaper, cluepaper_taken, puzzlesolved[4]},
      {Coin10, coin_taken[10], coin_Hit[10]},
      {WoodStar, star_taken, star_Hit},
      {SunMedal, symbol_taken[4], symbol_Hit[4]},
  };
  for (const Row& r : rows) {
    takenFlag(r.kind, r.taken);
    itemEnds(r.kind, r.taken, {r.used});
  }
}

// The joined paper marks its drawing read only once it is shown whole, after the last piece has
// settled; a game saved in between comes back with both pieces laid on it and the drawing
// unread, and the trap box would stay shut until the paper was opened again. The pieces laid
// on it are enough: the paper is whole.
void GameMc3::inerwindowfun() {
  if (bp_Hit[2] && bp_Hit[3]) trapclue_saw = true;
}

}  // namespace qv::level03
