// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level09/game_mc9.h"

namespace qv::level09 {

// Where each item ends once taken: in the bar, or used once its target has it. A save that took
// an item and kept it nowhere could never be finished and is kept aside; one that used an item
// and still holds it loses it at the game entry. A stone is used while it sits in its socket or
// its hole, and may be taken back from either. The eggs fill the altar's two hollows and the
// coins the offering stone's slots in the order they come, so each set ends together. The
// matchbox, the hand fan and the bowl end by their used-up rules.
void GameMc9::saves() {
  for (int kind = 1; kind <= kLastKind; ++kind) takenFlag(kind, taken(kind));
  for (int k = 1; k <= 5; ++k) itemEnds(k, stone[k], {cstone_hit[k], hstone_hit[k]});
  const std::pair<int, fw::When> used[] = {
      {CluePaper1, puzzlesolved[1]},  // the bronze box's opening takes it
      {Bowl, {}},
      {Coal, coal_hit},
      {Matchbox, {}},
      {HandFan, {}},
      {PotWithLiquid, potwithwater_hit},
      {TurtleSymbol, symbol_hit[1]},
      {PawSymbol, symbol_hit[3]},
      {ElephantSymbol, symbol_hit[2]},
      {Jug, jug_hit},
      {PinkSpider, spider_hit[1]},
      {GreySpider, spider_hit[2]},
      {RedSpider, spider_hit[3]},
      {OrangeSpider, spider_hit[4]},
      {CluePaper2, puzzlesolved[28]},  // the altar's last stage takes it
      {FireStick, firestick_hit},
      {FullHandFan, fullhandfan_hit},
      {FireBowl, firebowl_hit},
  };
  for (const auto& [kind, use] : used) {
    if (use)
      itemEnds(kind, taken(kind), {use});
    else
      itemEnds(kind, taken(kind));
  }
  itemsEnd({Egg1, Egg2}, {egg1, egg2}, fw::members(egg_hit));
  itemsEnd({Coin1, Coin2, Coin3}, {coin1, coin2, coin3}, fw::members(coin_hit));
}

// A stone goes into its hole only once it has left its socket, so a save that has it in both
// reads it in its hole, the later place: shown in one place, it leaves that place for the bar.
void GameMc9::inerwindowfun() {
  for (int k = 1; k <= 5; ++k) {
    if (!cstone_hit[k] || !hstone_hit[k]) continue;
    cstone_hit[k] = false;
    puzzlesolved[16 + k] = true;  // it has sat in its socket
  }
}

}  // namespace qv::level09
