// What a step points at, and whether a finger could tap it there: the target must be shown, on
// the stage, as large as a fingertip, and the topmost thing that takes the pointer at the centre
// of its hit shape. The tool taps only where these checks pass.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/playtest/game.h"
#include "tools/playtest/script.h"

namespace qv::playtest {

inline constexpr double kFinger = 44;     // the smallest tap target, in stage units
inline constexpr double kDenseCell = 36;  // ... for a cell of a dense board

struct Aim {
  Point at;              // where to press, in stage units
  Clip* clip = nullptr;  // what the path named (a point: what lies there, if anything)
};
struct Miss {
  std::string reason;
};
using Aimed = std::variant<Aim, Miss>;

enum class Check {
  Tap,    // everything: shown, on the stage, large enough, not covered
  Drop,   // where an item is dropped: as a tap, but the target may take no input itself (the game
          // tests what the item touches), so only what is drawn above it covers it
  Place,  // where a drag ends: shown and on the stage (what is dragged covers it)
};

// A path from the view shown: from the level clip, then from its heads-up display, then from the
// app's outermost clip; a first name that none of them holds as a child is looked for deeper,
// the topmost shown one first. Null when nothing matches.
Clip* resolve(Game& game, const std::vector<std::string>& path);
Clip* resolve(Game& game, std::string_view dottedPath);
// The clip's path from the level clip (or the outermost clip), for messages.
std::string describe(Game& game, const Clip& clip);

Aimed aim(Game& game, const Target& target, Check check = Check::Tap);
Aimed aimAt(Game& game, Clip& clip, Check check = Check::Tap);
// Whether a tap on the clip would pass the checks.
bool tappable(Game& game, Clip& clip);

// The input lock: both input switches off on the level clip.
bool inputLocked(Game& game);

}  // namespace qv::playtest
