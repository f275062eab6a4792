// The field names of the source forms, in one place, and the pose fields that placements and keys
// share.
#pragma once

#include <initializer_list>

#include "tools/packer/yaml_read.h"

namespace qv::packer {

#define QV_CLIP_FIELDS \
  "frames", "labels", "stops", "svg", "box", "text", "hit", "input", "passes", "dense", "children"
#define QV_PLACEMENT_FIELDS                                                                            \
  "name", "is", "item", "frames", "at", "pivot", "scale", "rotate", "alpha", "visible", "keys", "row", \
      "grid", "ring", "steps", "each", "link", "closeup", "holds"

inline constexpr std::initializer_list<const char*> kClipFields = {QV_CLIP_FIELDS};
inline constexpr std::initializer_list<const char*> kPlacementFields = {QV_PLACEMENT_FIELDS};
inline constexpr std::initializer_list<const char*> kChildFields = {QV_CLIP_FIELDS, QV_PLACEMENT_FIELDS};
inline constexpr std::initializer_list<const char*> kPropFields = {QV_CLIP_FIELDS, "size",   "origin", "room",
                                                                   "params",       "sounds", "anchors"};
inline constexpr std::initializer_list<const char*> kPoseFields = {"at", "scale", "rotate", "alpha",
                                                                   "visible"};

#undef QV_CLIP_FIELDS
#undef QV_PLACEMENT_FIELDS

// Reads scale, rotate, alpha and visible of `map` into `pose` (position is the caller's).
inline void applyPose(const YAML::Node& map, const Scope& scope, Pose& pose) {
  if (const YAML::Node scale = map["scale"]) {
    if (scale.IsSequence()) {
      Point s = point(scale, scope);
      pose.scaleX = s.x;
      pose.scaleY = s.y;
    } else {
      pose.scaleX = pose.scaleY = num(scale, scope);
    }
  }
  if (map["rotate"]) pose.rotation = num(map["rotate"], scope);
  if (map["alpha"]) pose.alpha = num(map["alpha"], scope);
  if (map["visible"]) pose.visible = boolean(map["visible"], scope);
}

}  // namespace qv::packer
