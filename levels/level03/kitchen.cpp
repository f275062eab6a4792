// The farm kitchen (main3) and its close-ups: the hammer, the horseshoe medallion and the torn
// strip lying loose; the cheese press, the spice cupboard, the cider barrel and the dinner bell,
// each opened by one tool; the hearthstone that tips up at a tap; the colour box and the trap box
// with their dials. The hen, the puzzle box, the vegetable tray, the tile panel and the front door
// have their own files. The room shows every thing as it stands, under its link.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::kitchen() {
  scene("main3");

  const std::tuple<const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom9", "hammer", Hammer, hammer_taken},
      {"zoom16", "slidebox.bp2", TornStrip, bp_taken[2]},
      {"zoom26", "symbol2", HorseshoeMedal, symbol_taken[2]},
  };
  for (const auto& [view, path, kind, taken] : loose) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, taken);
  }

  // The tools' boxes: each waits shut for its tool, plays open and offers what it held.
  const std::tuple<const char*, const char*, fw::Flag&, fw::Reward> boxes[] = {
      {"zoom7", "wheel", stick_Hit, fw::reward("key1", Key, key_taken1)},
      {"zoom8", "locker", key_Hit1, fw::reward("coin2", Coin2, coin_taken[2])},
      {"zoom21", "barrel", rod_Hit, fw::reward("box1", CarvedBox, box_taken)},
      {"zoom29", "bell", screw_Hit, fw::reward("whole.symbol3", BeeMedal, symbol_taken[3])},
  };
  for (const auto& [view, path, used, prize] : boxes) {
    closeUp(view, fw::backTo("main3"));
    puzzle(fw::in(view), path, {.solved = used, .rewards = {prize}});
  }

  // The hearthstone tips up at one tap: coin 9 in the hollow.
  closeUp("zoom24", fw::backTo("main3"));
  tapBox(fw::in("zoom24"), "stone", oneTap(stone_click, fw::reward("coin9", Coin9, coin_taken[9])));

  // The colour box opens to the planting board's flowers, once the board has been seen; the trap
  // box to the mouse's path, once the torn paper is whole.
  closeUp("zoom14", fw::backTo("main3"));
  lockedContainer(
      fw::in("zoom14"), "colorbox",
      {.dials = "N", .answer = {2, 4, 1, 3}, .solved = puzzlesolved[2], .needs = colorclue_saw, .plays = "s"},
      {fw::reward("coin4", Coin4, coin_taken[4])});
  closeUp("zoom18", fw::backTo("main3"));
  lockedContainer(
      fw::in("zoom18"), "trapbox",
      {.dials = "N", .answer = {4, 3, 2, 1}, .solved = puzzlesolved[3], .needs = trapclue_saw, .plays = "s"},
      {fw::reward("coin5", Coin5, coin_taken[5])});
}

// The trap box's opening takes the big torn corner out of the bar: its path is read. Every later
// opening finds nothing more to take.
void GameMc3::onLockOpened() {
  if (puzzlesolved[3]) visiblefalse(TornCorner);
}

}  // namespace qv::level03
