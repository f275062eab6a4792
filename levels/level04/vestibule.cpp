// The vestibule (main2) and its close-ups: the reliquary chest with two skull hollows, the wall
// drawer's three dials, the knife on its ledge, the loose stone, a fragment and a star on the
// floor, the back of the star box behind its grille; the trench before the altar, in the open.
// The wheel box, the oak sprig's box, the mosaic, the iron-bound chest, the epitaph and the altar
// have files of their own.
#include "framework/sounds.h"
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::vestibule() {
  scene("main2");
  // The trench: the plank laid across it is the bridge to the altar (seen too from the altar).
  puzzle(fw::in("main2", {{"zoom41"}}, false), "wood2", {.solved = wood_hit1});

  // The reliquary chest: a skull in each hollow opens its lid on the saw.
  closeUp("zoom3", fw::backTo("main2"));
  socketTarget(fw::in("zoom3"), "box1", fw::members(skull_hit), skull_solved,
               {fw::reward("pt1", Saw, saw_taken1)});

  // The wall drawer: amphorae, lamps and doves counted on the banquet fresco; it slides out on the
  // bronze wheel only once the fresco has been seen.
  closeUp("zoom7", fw::backTo("main2"));
  lockedContainer(fw::in("zoom7"), "box2",
                  {.dials = "N",
                   .answer = {2, 3, 4},
                   .solved = num1_Corrected,
                   .needs = Clue2_Saw,
                   .plays = "s11",
                   .sound = std::string(fw::sounds::kDrawer)},
                  {fw::reward("oc", BronzeWheel, wheel_taken[1])});

  const std::tuple<const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom10", "knife1", Knife, knife_taken1},
      {"zoom14", "cluepaper1", SummerPiece, cluepiece_taken[2]},
      {"zoom18", "star2", Star2, star_taken[2]},
  };
  for (const auto& [view, path, kind, taken] : loose) {
    closeUp(view, fw::backTo("main2"));
    item(fw::in(view), path, kind, taken);
  }

  // The loose stone: one tap slides it out, input held until it lies below; the bronze key in
  // the hole.
  closeUp("zoom11", fw::backTo("main2"));
  tapBox(fw::in("zoom11"), "stone1",
         {.opened = Click_Move[1],
          .prizes = {fw::reward("oc", BronzeKey, key_taken[2])},
          .tap = "",
          .sound = "",
          .from = "s11"});

  // The star box's back, behind its small grille: the stars' backs show where stars are in, and
  // once the box has opened its fragment can be taken from this side too. The stars go in from
  // the star chamber; the vestibule shows the grille, shut or open, under its link.
  closeUp("zoom15", fw::backTo("main2"));
  socketTarget(fw::in("zoom15", {{"main2"}}, false), "starbox1", fw::members(star_hit), star_solved,
               {fw::reward("oc", AutumnPiece, cluepiece_taken[3])});
}

}  // namespace qv::level04
