// What the packer composes from the sources before it writes symbols: a tree of clips whose
// pictures are still SVG. The same node may be placed at several scales; the emitter makes one
// symbol per node and scale, with pictures of the matching size.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/symbol.h"
#include "tools/packer/diagnostics.h"

namespace qv::packer {

// A picture before it is baked: complete SVG text (parameters in, materials included) drawn
// into `box`, in the units of its clip.
struct PictureSource {
  std::string svg;
  std::string file;  // where it came from, for messages
  Rect box;
};

struct Node;
using NodePtr = std::shared_ptr<Node>;

struct Child {
  std::string name;
  NodePtr node;
  int from = 1;
  int to = 1;
  std::vector<PoseKey> keys;
  Mark mark;
  bool covered = false;  // a link lies over it, so it is no tap target of its own here
};

struct Node {
  std::string name;  // the symbol's name when placed at full size
  Mark mark;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<int> stops;
  std::optional<PictureSource> picture;
  std::optional<TextStyle> text;
  HitShape hit;
  bool takesInput = true;
  bool passesInput = true;
  bool dense = false;
  std::vector<Child> children;
  Rect bounds;  // a prop's or item's box, in its units: a link over it uses this without a hit shape
  std::map<std::string, std::pair<Point, int>> anchors;  // name -> (point, first frame)
};

// One requirement of the level's code on its package (see requires.txt).
struct Requirement {
  enum class Kind { Label, Child, Symbol, Sound };
  Kind kind = Kind::Label;
  std::string label;  // the label, for Label and Child
  std::string name;   // the child path, symbol or sound
  Mark mark;
};

// One package, composed.
struct Composed {
  std::string package;  // archive name without extension
  Mark mark;            // the layout file
  NodePtr root;
  std::vector<NodePtr> exported;              // symbols code builds by name
  std::map<std::string, std::string> sounds;  // sound name -> .ogg on disk
  std::vector<std::string> requireFiles;      // requires.txt files the layout names
  std::vector<std::string> faults;            // what composing refused, "file:line: reason"
};

}  // namespace qv::packer
