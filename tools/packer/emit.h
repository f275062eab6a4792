// Emitting: from composed nodes to the package's symbols, one per node and scale, and the list
// of pictures to bake. A node placed smaller than full size (a prop in its room) gets a symbol
// of its own whose pictures are shrunk copies; scales are rounded up to steps of 5 per cent.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/runtime/symbol.h"
#include "tools/packer/model.h"

namespace qv::packer {

// Bump when the packer bakes pictures differently: every cached picture is then baked again.
inline constexpr const char* kPackerVersion = "packer 1";
inline constexpr double kPixelsPerUnit = 2;
inline constexpr int kMaxPicturePixels = 8192;  // a side; four stage widths at full size

// One SVG to render at full size and the sizes of the copies wanted from it.
struct PictureJob {
  std::string key;  // hash of the SVG text, its full size and the packer's version
  std::string svg;
  std::string file;  // where the SVG came from, for messages
  int width = 0;
  int height = 0;
  std::set<std::pair<int, int>> sizes;
};

// The cache's name for one size of a job's picture, and its file inside a package.
std::string bakedName(const std::string& key, int width, int height);
std::string pictureFile(const std::string& key, int width, int height);

struct Emitted {
  Library library;
  std::map<std::string, std::string> pictures;  // file inside the package -> baked name
};

// `jobs` collects the pictures of every package, so that one bake serves them all. Throws
// SourceError for a picture too large to bake.
Emitted emit(const Composed& composed, std::map<std::string, PictureJob>& jobs);

}  // namespace qv::packer
