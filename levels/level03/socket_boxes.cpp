// The boxes with a hollow for each thing they take: the vegetable tray on the kitchen table
// (zoom5), the niche box in the garden wall (zoom30), the torn paper the other two pieces are laid
// on (iner1) and the front door's tithe lock (zoom32). Each item settles in its own hollow and
// its socket, once played through, rests the box with every filled hollow shown full, or opens
// it when the last is filled. Every arrival shows the box as its flags leave it; the rooms' copies
// show it so too.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::socketBoxes() {
  // The tray: its drawer springs open on coin 1 once the four vegetables lie in their hollows.
  closeUp("zoom5", fw::backTo("main3"), [this] { expectLabelAt(clip("vegbox"), "x", 1); });
  socketBox(fw::in("zoom5"), "vegbox",
            {.socket = "m",
             .hits = fw::members(veg_Hit),
             .resting = "x",
             .open = "y",
             .offers = {fw::reward("coin1", Coin1, coin_taken[1])}});

  // The niche box: its front folds down on the rolled clue paper once the four medallions are in.
  closeUp("zoom30", fw::backTo("main2"), [this] { expectLabelAt(clip("symbolbox"), "i", 1); });
  socketBox(fw::in("zoom30"), "symbolbox",
            {.socket = "s",
             .hits = fw::members(symbol_Hit),
             .resting = "i",
             .open = "j",
             .offers = {fw::reward("cluepaper", CluePaper, cluepaper_taken)}});

  // The torn paper: the strip and the small corner laid in their gaps show the whole drawing,
  // the mouse's path to the trap box. Every time it is shown whole, it has been read.
  socketBox(fw::in("iner1"), "arwpaper",
            {.socket = "e",
             .firstSocket = 2,
             .hits = {bp_Hit[2], bp_Hit[3]},
             .resting = 1,
             .open = 2,
             .opened = [this](Clip&) { trapclue_saw = true; }});

  // The front door's tithe lock: ten slots, each struck with its coin's number; once full, its
  // cover swings up on the ring that opens the door (the door has its own file).
  socketBox(fw::in("zoom32"), "coinbox",
            {.socket = "c",
             .hits = fw::members(coin_Hit),
             .resting = "r",
             .open = "s",
             .opened = [this](Clip& lock) { doorRing(lock); }});
}

}  // namespace qv::level03
