// Level 2's item kinds: the frames of the inventory item clip, and the names the bar shows.
// Several kinds share a name ("Anchor", "Binocular", "Symbol", "Lever", "Statue", "Button"); the
// rules tell them apart by kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level02 {

enum Item : int {
  Rope = 1,
  Anchor2 = 2,          // the grapnel
  RopeWithAnchor3 = 3,  // the grapnel on its rope, made in iner1
  WoodenBox = 4,        // the crate fished out of the tank
  Hammer = 5,
  Cutter = 6,      // net snips
  Binocular7 = 7,  // the buckled spyglass case
  Binocular8 = 8,  // the drawn spyglass
  Symbol9 = 9,     // the compass-star medallion
  Chain = 10,
  Bomb = 11,
  Matchbox = 12,
  MatchStick = 13,
  Symbol14 = 14,  // the scallop medallion
  Lever15 = 15,   // the winch bar
  Anchor16 = 16,  // the small stock anchor
  ChainWithAnchor = 17,
  CluePaper = 18,  // the captain's chart
  Statue19 = 19,   // the fisherman saint
  Statue20 = 20,   // the lantern saint
  Statue21 = 21,   // the boy with the gull
  Button22 = 22,   // blue enamel, a wave
  Oar = 23,
  Button24 = 24,          // red enamel, a sun
  Lever25 = 25,           // the brass crank
  RopeWithAnchor26 = 26,  // the grapnel on its rope, wet from the tank
};

inline constexpr int kLastKind = 26;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level02
