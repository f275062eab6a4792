// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level10/game_mc10.h"

namespace qv::level10 {

// Where each item ends once taken: in the bar, or used once its target has it or the lock that
// needed it has opened. A save that took an item and kept it nowhere could never be finished and
// is kept aside; one that used an item and still holds it loses it at the game entry. The gems
// fill the cup's settings and the garnet pieces the disc's hollows in the order they come, so
// each set ends together. The bare rod ends by its used-up rule; kind 21 is never given.
void GameMc10::saves() {
  for (int kind = 1; kind <= kLastKind; ++kind)
    if (kind != DiamondPiece5) takenFlag(kind, taken(kind));
  const std::pair<int, fw::When> used[] = {
      {FireTorch, i_hit[1]},       {Trophy, puz_solved[3]},
      {CluePaper1, puz_solved[9]}, {CluePaper2, puz_solved[4]},
      {CluePaper3, puz_solved[8]}, {Map, puz_solved[6]},
      {Bowl, i_hit[10]},           {Symbol1, puz_solved[5]},
      {Symbol2, puz_solved[5]},    {Symbol3, puz_solved[5]},
      {Hammer, i_hit[14]},         {Key, i_hit[15]},
      {Sword, i_hit[16]},          {Lever1, {}},
      {YellowCoin, i_hit[23]},     {GreenCoin, i_hit[24]},
      {RedCoin, i_hit[25]},        {BlueCoin, i_hit[26]},
      {Lever2, i_hit[27]},         {LeverHead, i_hit[28]},
  };
  for (const auto& [kind, use] : used) {
    if (use)
      itemEnds(kind, taken(kind), {use});
    else
      itemEnds(kind, taken(kind));
  }
  itemsEnd({Diamond1, Diamond2, Diamond3}, {greendiamond1_taken, greendiamond2_taken, greendiamond3_taken},
           {i_hit[3], i_hit[4], i_hit[5]});
  itemsEnd({DiamondPiece1, DiamondPiece2, DiamondPiece3, DiamondPiece4},
           {reddiamond1_taken, reddiamond2_taken, reddiamond3_taken, reddiamond4_taken},
           {i_hit[17], i_hit[18], i_hit[19], i_hit[20]});
}

}  // namespace qv::level10
