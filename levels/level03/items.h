// Level 3's item kinds: the frames of the inventory item clip, and the names the bar shows. Ten
// kinds are "gold coin", four "symbol" and three "cluepaper piece"; the rules tell them apart by
// kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level03 {

enum Item : int {
  Gourd = 1,
  Apple = 2,
  Carrot = 3,
  Beetroot = 4,
  Coin1 = 5,  // each coin is struck with its number, the door's slot it goes into
  Stick = 6,  // the peeled hazel stick
  Key = 7,
  Coin2 = 8,
  Hammer = 9,
  Chisel = 10,
  WoodOpener = 11,  // the oak T-key
  Coin3 = 12,
  Coin4 = 13,
  TornCorner = 14,  // the big torn corner, with the mouse: the others are laid on it
  TornStrip = 15,
  SmallCorner = 16,  // the small torn corner, with the cheese
  Coin5 = 17,
  Coin6 = 18,
  CrowBar = 19,
  CarvedBox = 20,
  Coin7 = 21,
  Coin8 = 22,
  Coin9 = 23,
  WheatMedal = 24,
  HorseshoeMedal = 25,
  Lemon = 26,
  Knife = 27,
  WoodKnob = 28,
  BeeMedal = 29,
  CluePaper = 30,  // the rolled sheet: the tile panel's goal
  Coin10 = 31,
  WoodStar = 32,
  SunMedal = 33,
};

inline constexpr int kLastKind = 33;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level03
