// The kitchen garden (main2) and its close-ups: the vegetables, tools, torn papers, the wheat
// medallion, coin 8, the lemon and the knife lying loose; the planting board on the shed door; the
// seed drum, the millstone and the lidded pot. The niche box in the wall has its own file. The
// room shows every thing as it stands, under its link: it takes taps on its links alone.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::garden() {
  scene("main2");

  const std::tuple<const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom1", "pear", Gourd, pear_taken},
      {"zoom2", "apple", Apple, apple_taken},
      {"zoom3", "carrot", Carrot, carrot_taken},
      {"zoom4", "onion", Beetroot, onion_taken},
      {"zoom6", "stick", Stick, stick_taken},
      {"zoom10", "chisel", Chisel, chisel_taken},
      {"zoom15", "bp1", TornCorner, bp_taken[1]},
      {"zoom17", "bp3", SmallCorner, bp_taken[3]},
      {"zoom20", "rod", CrowBar, rod_taken},
      {"zoom23", "coin8", Coin8, coin_taken[8]},
      {"zoom25", "symbol1", WheatMedal, symbol_taken[1]},
  };
  for (const auto& [view, path, kind, taken] : loose) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, taken);
  }
  // The garden table: the lemon and the knife, either taken first.
  closeUp("zoom27", fw::backTo("main2"));
  item(fw::in("zoom27"), "orange", Lemon, orange_taken);
  item(fw::in("zoom27"), "knife", Knife, knife_taken);

  // The planting board: stepping up to it is reading it, the colour box's clue.
  closeUp("zoom13", fw::backTo("main2"), [this] { colorclue_saw = true; });

  // The seed drum opens to the wood opener turned in its boss: coin 3.
  closeUp("zoom12", fw::backTo("main2"));
  puzzle(fw::in("zoom12"), "circlebox",
         {.solved = knob_Hit, .rewards = {fw::reward("coin3", Coin3, coin_taken[3])}});
  // The millstone rolls aside once the wooden star is in its hub: coin 7 in the pit.
  closeUp("zoom22", fw::backTo("main2"));
  puzzle(fw::in("zoom22"), "starstone",
         {.solved = star_Hit, .rewards = {fw::reward("coin7", Coin7, coin_taken[7])}});
  // The pot on the bench: one tap lifts its lid, input held until it lies beside it; the wood
  // knob inside.
  closeUp("zoom28", fw::backTo("main2"));
  tapBox(fw::in("zoom28"), "pot", oneTap(pot_click, fw::reward("screw", WoodKnob, screw_taken)));
}

}  // namespace qv::level03
