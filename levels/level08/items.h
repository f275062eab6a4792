// Level 8's item kinds: the frames of the inventory item clip, and the names the bar shows. Four
// kinds are "statue", seven "symbol", four "button" and three "sword"; the rules tell them apart
// by kind, never by the name shown.
#pragma once

#include <string>
#include <vector>

namespace qv::level08 {

enum Item : int {
  Dragon = 1,  // the guardian beasts, each for its own niche of the shrine
  Tiger = 2,
  Spear = 3,
  Tortoise = 4,
  Rod = 5,
  Mace = 6,  // opens its inner view: the bird inside
  Bird = 7,
  HollyhockCrest = 8,  // the crests, each for its own hollow of the game table
  IronBall = 9,
  BambooCrest = 10,
  KnifeCase = 11,  // opens its inner view: the case's dials
  PlumCrest = 12,
  LongSword = 13,
  Hook = 14,  // opens its inner view: the cord is knotted on there
  Rope = 15,
  RopeWithHook = 16,
  ChrysanthemumCrest = 17,
  Clue = 18,  // opens its inner view: the letter unfolds
  WisteriaCrest = 19,
  Handle = 20,
  Box = 21,  // opens its inner view: the drawer wants its handle
  PaulowniaCrest = 22,
  ShortSword1 = 23,  // the two short swords, one the same as the other
  ShortSword2 = 24,
  PlumButton = 25,  // the season buttons, each for its own hollow of the panel
  IrisButton = 26,
  MapleButton = 27,
  SnowButton = 28,
  CraneCrest = 29,
  Wheel = 30,
};

inline constexpr int kLastKind = 30;

// strInventoryObject: the name of each kind, element 0 empty.
extern const std::vector<std::string> kItemNames;

}  // namespace qv::level08
