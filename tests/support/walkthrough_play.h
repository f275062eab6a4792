// A level's walkthrough played by a test, step by step through real input, from a new game to the
// end screen. Views are entered by a jump rather than by their links (the playtest tool finds
// and taps those), for a `go` and for a `tap` on a link alike, so it plays as well on a package
// cut down to what the rules need, which keeps no links; every other step is the tool's: each
// waits for input to come back and settles after itself. The file is read by the tool's own
// reader, so the two never differ on what a walkthrough says.
#pragma once

#include <memory>
#include <string>

#include "support/level_run.h"

namespace qv::testing {

// Plays the walkthrough at `file` on runs of the level that `make` makes, on its package in
// `packagesDir`; with `restart`, the game is saved after every goal and continued by a new run from
// its save file; with `library`, on that timeline; with `everyRoom`, after every goal the game is
// also continued in a run of its own that shows each of the level's rooms.
void playWalkthrough(const std::string& file, const LevelFactory& make, const std::string& packagesDir,
                     bool restart, const Library* library = nullptr, bool everyRoom = false);

}  // namespace qv::testing
