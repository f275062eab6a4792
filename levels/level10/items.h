// Level 10's item kinds: the frames of the inventory item clip, and the names the bar shows. Three
// kinds are "diamond", three "cluepaper", five "symbol" (the third tile reads "Symbol"), five
// "diamond piece" and two "rod". The rules tell them apart by kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level10 {

enum Item : int {
  FireTorch = 1,
  Trophy = 2,  // opens its inner view: the gems and the bowl go into it
  Diamond1 = 3,
  Diamond2 = 4,
  Diamond3 = 5,
  CluePaper1 = 6,  // opens its inner view (the knob's letter)
  CluePaper2 = 7,  // opens its inner view (the high seat chest's letter)
  CluePaper3 = 8,  // opens its inner view (the coin panel's letter)
  Map = 9,         // opens its inner view
  Bowl = 10,
  Symbol1 = 11,  // the three tiles open one inner view
  Symbol2 = 12,
  Symbol3 = 13,
  Hammer = 14,
  Key = 15,
  Sword = 16,
  DiamondPiece1 = 17,
  DiamondPiece2 = 18,
  DiamondPiece3 = 19,
  DiamondPiece4 = 20,
  DiamondPiece5 = 21,  // named, but never given
  Lever1 = 22,         // the bare rod: opens its inner view, where the wheel is fitted to it
  YellowCoin = 23,
  GreenCoin = 24,
  RedCoin = 25,
  BlueCoin = 26,
  Lever2 = 27,  // the rod with its wheel: the winch's crank
  LeverHead = 28,
};

inline constexpr int kLastKind = 28;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level10
