// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level08/game_mc8.h"

namespace qv::level08 {

// Where each item ends once taken: in the bar, or used once its target has it. A save that took
// an item and kept it nowhere could never be finished; one that used an item and still holds it
// loses it at the game entry. An item a save puts in the bar counts as taken. The two short swords
// fill the cabinet's cradles in the order they come, so they end together.
void GameMc8::saves() {
  const std::pair<int, fw::When> used[] = {
      {Dragon, sym_hit[2]},
      {Tiger, sym_hit[3]},
      {Spear, i3_hit},
      {Tortoise, sym_hit[1]},
      {Rod, i5_hit},
      {Mace, {}},  // its used-up rule
      {Bird, sym_hit[4]},
      {HollyhockCrest, sy_hit[4]},
      {IronBall, i9_hit},
      {BambooCrest, sy_hit[6]},
      {KnifeCase, {}},
      {PlumCrest, sy_hit[5]},
      {LongSword, i13_hit},
      {Hook, {}},
      {Rope, i15_hit},
      {RopeWithHook, i17_hit},
      {ChrysanthemumCrest, sy_hit[3]},
      {Clue, puzzlesolved[9]},  // the wall cabinet's opening takes it
      {WisteriaCrest, sy_hit[1]},
      {Handle, i20_hit},
      {Box, {}},
      {PaulowniaCrest, sy_hit[2]},
      {PlumButton, symbol_hit[1]},
      {IrisButton, symbol_hit[4]},
      {MapleButton, symbol_hit[3]},
      {SnowButton, symbol_hit[2]},
      {CraneCrest, i29_hit},
      {Wheel, i30_hit},
  };
  for (const auto& [kind, use] : used) {
    takenFlag(kind, taken(kind));
    if (use)
      itemEnds(kind, taken(kind), {use});
    else
      itemEnds(kind, taken(kind));
  }
  takenFlag(ShortSword1, obj23_taken);
  takenFlag(ShortSword2, obj24_taken);
  itemsEnd({ShortSword1, ShortSword2}, {obj23_taken, obj24_taken}, fw::members(circle_hit));
}

}  // namespace qv::level08
