// Level 1's item kinds: the frames of the inventory item clip, and the names the bar shows.
#pragma once

#include <string>
#include <vector>

namespace qv::level01 {

enum Item : int {
  Stone1 = 1,
  Stone2 = 2,
  Box = 3,
  WoodenBox = 4,
  Handle = 5,
  Bag6 = 6,
  Diamond7 = 7,
  Diamond8 = 8,
  Bow = 9,
  Arrow10 = 10,
  CluePaper = 11,
  Sword = 12,
  Amulet = 13,  // shown as "Symbol"
  Diamond14 = 14,
  Skull15 = 15,
  Skull16 = 16,
  Skull17 = 17,
  Stick = 18,
  Skull19 = 19,
  Chain = 20,
  Horn = 21,
  Scroll = 22,
  Key = 23,
  Bag24 = 24,
  Bag25 = 25,
  Seed26 = 26,
  Seed27 = 27,
  Seed28 = 28,
  Arrow29 = 29,  // never handed out; the bird and the house would take it
  Arrow30 = 30,
  RuneStone = 31,  // shown as "Stone": the clue of the press order
  Arrow32 = 32,
};

// The skull of each hollow of the yard's skull stand, hollow 1 first.
inline constexpr int kSkullOf[] = {Skull15, Skull16, Skull19, Skull17};

// The last kind that play hands out; kinds above it (and 29) never enter the bar.
inline constexpr int kLastKind = 32;

// strInventoryObject: the name of each kind, element 0 empty; 43 elements.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level01
