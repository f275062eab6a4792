#include "level11/items.h"

namespace qv::level11 {

const std::vector<std::string> kItemNames = {
    "",       "spear",     "wheel",       "wheel",  "wheel",  "lever", "symbol", "showel",
    "symbol", "knife",     "diamond",     "hammer", "symbol", "key",   "chain",  "box",
    "ball",   "binocular", "magic stick", "ball",   "scroll", "toy",   "toy",    "bone",
    "bone",   "bone",      "bone",        "toy ",   "ball",   "toy",   "wheel",  "spear"};

}  // namespace qv::level11
