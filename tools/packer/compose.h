// Composing: from a layout, the kit and the SVG files to a tree of clip nodes (model.h). All of
// the source's meaning lives here: the general clip form, props and their parameters, repeats,
// scenes, links and close-ups. Faults are refused with file and line (SourceError).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/packer/kit.h"
#include "tools/packer/model.h"
#include "tools/packer/yaml_read.h"

namespace qv::packer {

struct ComposeOptions {
  std::string kit;                     // the kit folder unless the layout names one
  std::vector<std::string> soundDirs;  // searched after the layout's own sounds/
};

// Composes one layout. `kitFor` gives the kit of a folder (kits are shared between layouts).
Composed compose(const std::string& layoutFile, const ComposeOptions& options,
                 const std::function<const Kit&(const std::string&)>& kitFor, std::set<std::string>& inputs);

// ---- the parts of composing; internal to the packer, shared by its .cpp files

class Composer {
 public:
  Composer(const Kit& kit, std::set<std::string>& inputs) : kit_(kit), inputs_(inputs) {}

  // A clip written in the general form; the caller checks which fields the map may have.
  NodePtr clipForm(const YAML::Node& map, const Scope& scope, const std::string& name,
                   std::optional<Rect> defaultBox);
  // Places the entries of `list` as children of a clip of `frames` frames.
  void placeChildren(const YAML::Node& list, const Scope& scope, int frames, bool inRoom,
                     std::vector<Child>& out);
  // The last frame a child entry mentions (its range, keys, steps), or 0.
  int lastFrame(const YAML::Node& child, const Scope& scope);

  // What `is:` names: an item, a clip of the layout, or a prop of the kit.
  NodePtr instance(const YAML::Node& entry, const Scope& scope, double& roomScale);
  NodePtr item(const std::string& name, const Mark& at);
  NodePtr link(const HitShape& hit, const Mark& at);
  NodePtr linkOver(const Node& thing, const Mark& at);

  std::string uniqueName(const std::string& base);
  void reserveName(const std::string& name) { names_.insert(name); }
  const Kit& kit() const { return kit_; }
  std::set<std::string>& inputs() { return inputs_; }

  // Layout clips (`clips:`), composed when first named.
  std::function<NodePtr(const std::string&, const Mark&)> layoutClip;
  // Sounds a prop uses: name -> where it is asked for.
  std::vector<std::pair<std::string, Mark>> propSounds;
  // Faults found so far. Composing goes on past each one without the part that has it, so that
  // one run reports every fault of a layout.
  std::vector<std::string> faults;
  // Runs `part`; a fault in it is noted, and composing goes on without that part.
  template <class Part>
  bool attempt(Part&& part) {
    try {
      part();
      return true;
    } catch (const SourceError& e) {
      faults.insert(faults.end(), e.faults().begin(), e.faults().end());
      return false;
    }
  }

  // Close-ups asked for by the things of the scene being composed.
  struct CloseupRequest {
    YAML::Node given;
    Scope scope;
    Child thing;
  };
  std::vector<CloseupRequest> closeups;

 private:
  struct Copy {
    Point offset;
    double turn = 0;
    std::optional<int> frame;
  };
  void placeOne(const YAML::Node& entry, const Scope& scope, int frames, bool inRoom, std::vector<Child>& out,
                const Copy& copy);
  void placeCopies(const YAML::Node& entry, const Scope& scope, int frames, bool inRoom,
                   std::vector<Child>& out);
  // The copies that a repeat (row, grid, ring or steps) makes: each one's `{i}` values and place.
  struct PlannedCopy {
    Vars vars;
    Copy copy;
  };
  static std::vector<PlannedCopy> planCopies(const YAML::Node& entry, const Scope& scope);
  std::vector<PoseKey> keys(const YAML::Node& entry, const Scope& scope, Pose base, int from, int to,
                            Point offset);
  NodePtr holding(const NodePtr& node, const YAML::Node& holds, const Scope& scope);
  NodePtr prop(const PropSource& source, const YAML::Node& entry, const Scope& scope, double& roomScale);
  std::optional<PictureSource> picture(const YAML::Node& map, const Scope& scope, std::optional<Rect> box);
  // A source file's text, read once however many placements draw it.
  const std::string& sourceText(const std::string& path, const Mark& from);

  const Kit& kit_;
  std::set<std::string>& inputs_;
  std::set<std::string> names_;
  std::map<std::string, int> nextNumber_;     // for uniqueName: the first "~n" not yet tried, by stem
  std::map<std::string, std::string> texts_;  // by path
  std::map<std::string, NodePtr> items_;
  std::map<std::string, std::pair<NodePtr, double>> props_;  // by name and parameters
  std::set<std::string> building_;                           // props being composed, against cycles
};

// Moves a node's own content (picture, text, hit shape, children, anchors) by (dx, dy).
void shift(Node& node, double dx, double dy);

}  // namespace qv::packer
