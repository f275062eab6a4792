// A puzzle clip bound with a level's own scripts, for the levels whose clips do not fit the
// common forms: a start script on its first frame, an end script on its last, further scripts on
// fixed frames and on the frames of stage labels found among the clip's labels by name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/clip.h"

namespace qv::fw {

struct ClipBinding {
  using Script = std::function<void(Clip&)>;
  bool stops = true;                           // the clip is stopped as it is bound; false: it plays on
  Script start;                                // on frame 1; none: nothing there
  Script end;                                  // on its last frame; none: nothing there
  std::vector<std::pair<int, Script>> frames;  // frame number (from 1), script
  std::vector<std::pair<std::string, Script>> stages;  // stage label, script: a label the clip
                                                       // lacks is passed over
};

// A binding of a level's own member scripts for a clip's first and last frames (either may be
// none), stopped as it is bound unless `stops` is false.
template <class L>
ClipBinding scripts(L* level, void (L::*start)(Clip&), void (L::*end)(Clip&), bool stops = true) {
  ClipBinding b{.stops = stops};
  if (start) b.start = [level, start](Clip& c) { (level->*start)(c); };
  if (end) b.end = [level, end](Clip& c) { (level->*end)(c); };
  return b;
}

}  // namespace qv::fw
