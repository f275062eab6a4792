// Level 4's item kinds: the frames of the inventory item clip, and the names the bar shows. Five
// kinds are "Star", eight "Symbol", four "Clue piece"; the rules tell them apart by kind, never
// by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level04 {

enum Item : int {
  Skull1 = 1,
  Skull2 = 2,
  Saw = 3,
  BronzeWheel = 4,  // the handwheel with the square hole: the pipe's valve
  Box = 5,          // the little casket with four buttons
  Knife = 6,
  BronzeKey = 7,
  Sack = 8,
  SpringPiece = 9,  // the fresco's fragments, each of its own outline
  SummerPiece = 10,
  AutumnPiece = 11,
  Star1 = 12,
  Star2 = 13,
  Star3 = 14,
  Rod = 15,
  Star4 = 16,
  Star5 = 17,
  SunDisc1 = 18,
  EagleMedal = 19,
  Bone1 = 20,
  Bone2 = 21,
  Bone3 = 22,
  CogWheel = 23,
  OwlMedal = 24,
  DolphinMedal = 25,
  BullMedal = 26,
  Moon1 = 27,
  IronKey = 28,
  CluePaper = 29,
  Moon2 = 30,
  Moon3 = 31,
  SunDisc2 = 32,
  WinterPiece = 33,
  Chain = 34,
  Wood = 35,
  Spear = 36,
  Bowl = 37,
};

inline constexpr int kLastKind = 37;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level04
