#include "level10/items.h"

namespace qv::level10 {

const std::vector<std::string> kItemNames = {"",
                                             "firetorch",
                                             "trophy",
                                             "diamond",
                                             "diamond",
                                             "diamond",
                                             "cluepaper",
                                             "cluepaper",
                                             "cluepaper",
                                             "map",
                                             "bowl",
                                             "symbol",
                                             "symbol",
                                             "Symbol",
                                             "hammer",
                                             "key",
                                             "sword",
                                             "diamond piece",
                                             "diamond piece",
                                             "diamond piece",
                                             "diamond piece",
                                             "diamond piece",
                                             "rod",
                                             "symbol",
                                             "symbol",
                                             "symbol",
                                             "symbol",
                                             "rod",
                                             "wheel"};

}  // namespace qv::level10
