#include "level01/items.h"

namespace qv::level01 {

const std::vector<std::string> kItemNames = {
    "", "Stone", "Stone", "Box", "Wooden box", "Handle", "Bag", "Diamond", "Diamond", "Bow", "Arrow",
    "Clue paper", "Sword", "Symbol", "Diamond", "Skull", "Skull", "Skull", "Stick", "Skull", "Chain", "Horn",
    "Scroll", "Key", "Bag", "Bag", "Seed", "Seed", "Seed", "Arrow", "Arrow", "Stone", "Arrow",
    // 33 to 42: kinds of the item clip that level 1 never hands out
    "", "", "", "", "", "", "", "", "", ""};

}  // namespace qv::level01
