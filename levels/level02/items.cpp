#include "level02/items.h"

namespace qv::level02 {

const std::vector<std::string> kItemNames = {"",
                                             "Rope",
                                             "Anchor",
                                             "Rope with Anchor",
                                             "WoodenBox",
                                             "Hammer",
                                             "Cutter",
                                             "Binocular",
                                             "Binocular",
                                             "Symbol",
                                             "Chain",
                                             "Bomb",
                                             "Matchbox",
                                             "MatchStick",
                                             "Symbol",
                                             "Lever",
                                             "Anchor",
                                             "Chain With Anchor",
                                             "Clue paper",
                                             "Statue",
                                             "Statue",
                                             "Statue",
                                             "Button",
                                             "Oar",
                                             "Button",
                                             "Lever",
                                             "Rope With Anchor"};

}  // namespace qv::level02
