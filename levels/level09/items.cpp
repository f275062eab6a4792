#include "level09/items.h"

namespace qv::level09 {

const std::vector<std::string> kItemNames = {
    "",       "Stone", "Stone",      "Stone",    "Stone",    "Stone",           "Clue paper", "Bowl",
    "Egg",    "Egg",   "Coal",       "Matchbox", "Hand fan", "Pot with liquid", "Symbol",     "Symbol",
    "Symbol", "Jug",   "Spider",     "Spider",   "Spider",   "Spider",          "Clue paper", "Coin",
    "Coin",   "Coin",  "Fire stick", "Hand fan", "Fire bowl"};

}  // namespace qv::level09
