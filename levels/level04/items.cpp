#include "level04/items.h"

namespace qv::level04 {

const std::vector<std::string> kItemNames = {
    "",       "Skull",      "Skull",      "Saw",        "Wheel", "Box",        "Knife",  "Key",
    "Sack",   "Clue piece", "Clue piece", "Clue piece", "Star",  "Star",       "Star",   "Rod",
    "Star",   "Star",       "Symbol",     "Symbol",     "Bone",  "Bone",       "Bone",   "Wheel",
    "Symbol", "Symbol",     "Symbol",     "Symbol",     "Key",   "Clue paper", "Symbol", "Symbol",
    "Symbol", "Clue piece", "Chain",      "Wood",       "Spear", "Bowl"};

}  // namespace qv::level04
