// The packer's whole run: read every layout, check it, bake what the cache lacks, write the
// archives. `build/packer` is a thin command line over `pack`.
#pragma once

#include <string>
#include <vector>

#include "tools/packer/bake.h"

namespace qv::packer {

struct PackOptions {
  std::string outDir = "build/packages";
  std::string cacheDir = "build/packer-cache";
  std::string kit = "art";
  std::vector<std::string> soundDirs;
  // Folders where a level's build may write <package>.txt: names its code needs, beyond the
  // requires files its layout names.
  std::vector<std::string> requireDirs;
  bool checkOnly = false;
  std::string stamp;  // if set: touched when done, with a depfile "<stamp>.d" of every input
  int threads = 0;    // 0: one per core that the process may run on
  bool progress = false;
};

struct PackResult {
  std::vector<std::string> archives;  // written, in layout order
  BakeStats bake;
};

// Throws SourceError with every fault found, in which case nothing is written.
PackResult pack(const std::vector<std::string>& layouts, const PackOptions& options);

}  // namespace qv::packer
