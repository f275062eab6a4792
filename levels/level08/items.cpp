#include "level08/items.h"

namespace qv::level08 {

const std::vector<std::string> kItemNames = {
    "",          "statue", "statue",      "spear",  "statue", "rod",   "mace",  "statue",         "symbol",
    "iron ball", "symbol", "knife cover", "symbol", "sword",  "hook",  "rope",  "rope with hook", "symbol",
    "clue",      "symbol", "handle",      "box",    "symbol", "sword", "sword", "button",         "button",
    "button",    "button", "symbol",      "wheel"};

}  // namespace qv::level08
