// Baking: SVG to WebP with librsvg and libwebp, each picture once, on the cores it is given, kept in a cache
// folder between runs. A job is rendered at full size; smaller copies are shrunk from that one
// render, so a prop looks the same in its room and in its close-up.
#pragma once

#include <map>
#include <string>

#include "platform/device/device.h"
#include "tools/packer/emit.h"

namespace qv::packer {

struct BakeStats {
  int pictures = 0;  // sizes wanted in all
  int baked = 0;     // of which were not in the cache
  double seconds = 0;
};

// Renders `svg` at `width` x `height` and returns a copy of each of `sizes` as WebP (lossy,
// alpha kept). Throws SourceError naming `file` when librsvg refuses the SVG.
std::map<std::pair<int, int>, Bytes> renderPicture(const PictureJob& job);

// The cores this process may run on (its affinity mask), at least 1.
int coresGiven();

// Makes sure the cache holds every size of every job; `threads` 0 means one per core given. With
// `progress`, a line on stderr shows done of total and the time left.
BakeStats bakeAll(const std::map<std::string, PictureJob>& jobs, const std::string& cacheDir, int threads,
                  bool progress);

}  // namespace qv::packer
