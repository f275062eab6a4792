// Level 11's item kinds: the frames of the inventory item clip, and the names the bar shows. Four
// kinds are "wheel", four "bone", three "ball", two "spear", three "symbol" (the two brass stars
// and the token) and four "toy" (the third clown's name ends in a blank). The rules tell them
// apart by kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level11 {

enum Item : int {
  Spear = 1,  // the toy lance, in the bar from the start
  Wheel2 = 2,
  Wheel3 = 3,
  Wheel4 = 4,
  Lever = 5,
  Star6 = 6,  // "symbol"
  Showel = 7,
  Token = 8,  // "symbol": opens its inner view, the props chest's clue
  Knife = 9,
  Diamond = 10,
  Hammer = 11,
  Star12 = 12,  // "symbol"
  Key = 13,
  Chain = 14,
  Box = 15,  // opens its inner view, the magician's box
  SunBall = 16,
  Binocular = 17,  // opens its inner view, the clown wagon's clue
  MagicStick = 18,
  MoonBall = 19,
  Scroll = 20,  // opens its inner view, the picture board's clue
  Toy21 = 21,
  Toy22 = 22,
  Bone23 = 23,
  Bone24 = 24,
  Bone25 = 25,
  Bone26 = 26,
  Toy27 = 27,
  StarBall = 28,
  Toy29 = 29,
  Wheel30 = 30,
  Spear31 = 31,  // the gilded lance
};

inline constexpr int kLastKind = 31;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level11
