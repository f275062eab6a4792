// Level 9's item kinds: the frames of the inventory item clip, and the names the bar shows. Five
// kinds are "Stone", four "Spider", three "Symbol" and three "Coin"; two are "Clue paper" and two
// "Hand fan". The rules tell them apart by kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level09 {

enum Item : int {
  Stone1 = 1,  // each stone for its own socket, then its own hole
  Stone2 = 2,
  Stone3 = 3,
  Stone4 = 4,
  Stone5 = 5,
  CluePaper1 = 6,  // opens its inner view: the paper unfolds
  Bowl = 7,        // opens its inner view: coal, fire stick and fan go into it
  Egg1 = 8,
  Egg2 = 9,
  Coal = 10,
  Matchbox = 11,  // opens its inner view, which gives the fire stick
  HandFan = 12,   // opens its inner view, which gives the full hand fan
  PotWithLiquid = 13,
  TurtleSymbol = 14,
  PawSymbol = 15,
  ElephantSymbol = 16,
  Jug = 17,
  PinkSpider = 18,
  GreySpider = 19,
  RedSpider = 20,
  OrangeSpider = 21,
  CluePaper2 = 22,  // opens its inner view
  Coin1 = 23,
  Coin2 = 24,
  Coin3 = 25,
  FireStick = 26,
  FullHandFan = 27,
  FireBowl = 28,
};

inline constexpr int kLastKind = 28;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level09
