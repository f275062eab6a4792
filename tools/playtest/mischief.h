// Random input a careless player might give: taps anywhere or on anything that takes them,
// drags, the back arrow, pause, Home and backgrounding, fed one after another without waiting
// for the game to come to rest, so that they land inside delays and animations.
#pragma once

#include <random>

#include "tools/playtest/player.h"

namespace qv::playtest {

using Rng = std::mt19937_64;

// A burst of between one and six acts; `line` is the step the solution had reached.
void mischief(Player& player, Rng& rng, int line);

}  // namespace qv::playtest
