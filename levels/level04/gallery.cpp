// The gallery of niches (main1) and its close-ups: two skulls and a star in their loculi, the
// chain on its hook and the beam wedged in a loculus, both in the open; the frieze and the
// banquet fresco to be read; the pipe's mouth; the fresco frame with its four gaps. The bones,
// the wall panel, the bronze door, the nine dials and the doll have files of their own.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::gallery() {
  scene("main1");
  // The chain hangs in the open, taken from the room itself.
  item(fw::in("main1", {}, false), "chain1", Chain, chain_taken1);
  // The beam across a loculus: the saw cuts it, and the sawn plank lies on the floor.
  puzzle(fw::in("main1", {}, false), "wood1",
         {.solved = saw_hit1, .rewards = {fw::reward("oc", Wood, wood_taken1)}});

  const std::tuple<const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom1", "skull1", Skull1, skull_taken[1]},
      {"zoom2", "skull2", Skull2, skull_taken[2]},
      {"zoom17", "star1", Star1, star_taken[1]},
  };
  for (const auto& [view, path, kind, taken] : loose) {
    closeUp(view, fw::backTo("main1"));
    item(fw::in(view), path, kind, taken);
  }

  // The frieze of ten signs (the six buttons' order) and the banquet (the drawer's numbers):
  // stepping up to them is reading them.
  closeUp("zoom5", fw::backTo("main1"), [this] { Clue1_Saw = true; });
  closeUp("zoom6", fw::backTo("main1"), [this] { Clue2_Saw = true; });

  // The pipe's mouth: open once the wheel has turned the valve in the cistern, the box on its lip.
  // The gallery shows the same mouth, shut or open, under its link.
  closeUp("zoom8", fw::backTo("main1"));
  puzzle(fw::in("zoom8", {{"main1"}}, false), "pipe1",
         {.solved = wheel_hit[1], .rewards = {fw::reward("oc", Box, box_taken1)}});

  // The fresco frame: each fragment in its own gap; whole, it shows the seasons, and seeing it
  // whole is the casket's clue.
  closeUp("zoom9", fw::backTo("main1"));
  socketTarget(fw::in("zoom9"), "box3", fw::members(cluepiece_hit), cluepiece_solved, {},
               [this](Clip&) { Clue3_Saw = true; });
}

}  // namespace qv::level04
