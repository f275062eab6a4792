// What a saved game must hold to be finishable, and what the game entry mends in one; and the
// starting spear, given back at every game entry until it is in the clockwork knight's hand.
#include "level11/game_mc11.h"

namespace qv::level11 {

// Where each item ends once taken: in the bar, or used once its target has it or the lock that
// needed it has opened. A save that took an item and kept it nowhere could never be finished and
// is kept aside; one that used an item and still holds it loses it at the game entry. The wheels,
// the stars, the bones and the toys fill their sockets in the order they come, so each set ends
// together. The box ends by its used-up rule.
void GameMc11::saves() {
  startingItem(1, Spear, [this] { return !i_hit[30]; });
  usedUp(Spear, [this] { return i_hit[30].value(); });  // a save that holds it after its use

  for (int kind = 2; kind <= kLastKind; ++kind) takenFlag(kind, taken(kind));
  const std::pair<int, fw::When> used[] = {
      {Lever, i_hit[5]},       {Showel, i_hit[7]},           {Token, puzzlesolved[5]},
      {Knife, i_hit[9]},       {Diamond, i_hit[10]},         {Hammer, i_hit[11]},
      {Key, i_hit[13]},        {Chain, i_hit[14]},           {Box, {}},
      {SunBall, ball_hit[3]},  {Binocular, puzzlesolved[9]}, {MagicStick, i_hit[18]},
      {MoonBall, ball_hit[2]}, {Scroll, puzzlesolved[16]},   {StarBall, ball_hit[1]},
      {Spear31, i_hit[31]},
  };
  for (const auto& [kind, use] : used) {
    if (use)
      itemEnds(kind, taken(kind), {use});
    else
      itemEnds(kind, taken(kind));
  }
  const auto flags = [this](std::initializer_list<int> kinds) {
    std::vector<fw::FlagRef> out;
    for (int k : kinds) out.emplace_back(taken(k));
    return out;
  };
  itemsEnd({Wheel30, Wheel2, Wheel3, Wheel4}, flags({Wheel30, Wheel2, Wheel3, Wheel4}), fw::members(sy_hit));
  itemsEnd({Star12, Star6}, flags({Star12, Star6}), fw::members(piece_hit));
  itemsEnd({Bone23, Bone24, Bone25, Bone26}, flags({Bone23, Bone24, Bone25, Bone26}), fw::members(symbl_hit));
  itemsEnd({Toy21, Toy22, Toy27, Toy29}, flags({Toy21, Toy22, Toy27, Toy29}), fw::members(sybl_hit));
}

// The spear's mark: set at every entry that gives it, though nothing reads it. And a full set
// whose solved flag the save lacks (an older build's) counts as solved: its last item set both
// at once, and without the flag its clip would wait for an item that can no longer come.
void GameMc11::onInventoryRestored() {
  if (!i_hit[30]) den = true;
  const std::pair<fw::FlagFamily&, fw::Flag&> sets[] = {
      {sy_hit, puzzlesolved[2]},    {piece_hit, puzzlesolved[14]}, {symbl_hit, puzzlesolved[12]},
      {sybl_hit, puzzlesolved[13]}, {ball_hit, puzzlesolved[24]},
  };
  for (const auto& [hits, solved] : sets)
    if (!solved && checkvariables(hits.size(), hits)) solved = true;
}

}  // namespace qv::level11
