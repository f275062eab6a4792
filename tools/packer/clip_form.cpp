// The general clip form: a clip's own fields, its children, their repeats and keyed motion.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "tools/packer/compose.h"
#include "tools/packer/fields.h"

namespace qv::packer {
namespace fs = std::filesystem;

void shift(Node& node, double dx, double dy) {
  if (node.picture) {
    node.picture->box.x += dx;
    node.picture->box.y += dy;
  }
  if (node.text) {
    node.text->rect.x += dx;
    node.text->rect.y += dy;
  }
  node.hit.rect.x += dx;
  node.hit.rect.y += dy;
  for (Point& p : node.hit.polygon) p = {p.x + dx, p.y + dy};
  for (Child& c : node.children)
    for (PoseKey& k : c.keys) {
      k.pose.x += dx;
      k.pose.y += dy;
    }
  for (auto& [name, anchor] : node.anchors) anchor.first = {anchor.first.x + dx, anchor.first.y + dy};
  node.bounds.x += dx;
  node.bounds.y += dy;
}

std::string Composer::uniqueName(const std::string& base) {
  const std::string stem = base.empty() ? "clip" : base;
  std::string name = stem;
  // Names are never given back, so the search for a free number goes on where it last stopped.
  int& n = nextNumber_[stem];
  n = std::max(n, 2);
  for (; names_.count(name); ++n) name = stem + "~" + std::to_string(n);
  names_.insert(name);
  return name;
}

std::optional<PictureSource> Composer::picture(const YAML::Node& map, const Scope& scope,
                                               std::optional<Rect> box) {
  const YAML::Node svg = map["svg"];
  if (!svg) return std::nullopt;
  const std::string path = (fs::path(scope.dir) / str(svg, scope)).lexically_normal().string();
  inputs_.insert(path);
  std::string text = substitute(sourceText(path, markOf(svg, scope)), scope.params, Mark{path, 1});
  text = kit_.materials().complete(text, path);
  PictureSource pic{text, path, {}};
  if (map["box"])
    pic.box = rect(map["box"], scope);
  else if (box)
    pic.box = *box;
  else if (auto vb = viewBox(text))
    pic.box = *vb;
  else
    fail(svg, scope, path + " has no viewBox; give its picture a box");
  return pic;
}

const std::string& Composer::sourceText(const std::string& path, const Mark& from) {
  if (auto it = texts_.find(path); it != texts_.end()) return it->second;
  return texts_[path] = readText(path, from);
}

int Composer::lastFrame(const YAML::Node& child, const Scope& scope) {
  int last = 0, from = 1;
  const YAML::Node range = child["frames"];
  if (range && range.IsSequence()) {
    if (range.size() != 2) fail(range, scope, "a frame range is [from, to]");
    from = whole(range[0], scope);
    last = whole(range[1], scope);
  }
  if (const YAML::Node keys = child["keys"]; keys && keys.IsMap())
    for (const auto& kv : keys) last = std::max(last, whole(kv.first, scope));
  if (const YAML::Node steps = child["steps"]; steps && steps.IsMap() && steps["count"])
    last = std::max(last, from + whole(steps["count"], scope) - 1);
  return last;
}

NodePtr Composer::clipForm(const YAML::Node& map, const Scope& scope, const std::string& name,
                           std::optional<Rect> defaultBox) {
  auto node = std::make_shared<Node>();
  node->name = name;
  node->mark = markOf(map, scope);
  node->picture = picture(map, scope, defaultBox);
  if (map["text"]) node->text = textStyle(map["text"], scope);
  if (map["hit"]) node->hit = hitShape(map["hit"], scope);
  if (map["input"]) node->takesInput = boolean(map["input"], scope);
  if (map["passes"]) node->passesInput = boolean(map["passes"], scope);
  if (map["dense"]) node->dense = boolean(map["dense"], scope);

  int mentioned = 1;
  if (const YAML::Node labels = map["labels"]) {
    if (!labels.IsMap()) fail(labels, scope, "labels are a map: {label: frame}");
    for (const auto& kv : labels) {
      std::string label = str(kv.first, scope);
      for (const auto& [other, frame] : node->labels)
        if (other == label) fail(kv.first, scope, "label \"" + label + "\" is given twice");
      node->labels.emplace_back(label, whole(kv.second, scope));
      mentioned = std::max(mentioned, node->labels.back().second);
    }
    std::stable_sort(node->labels.begin(), node->labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
  }
  if (const YAML::Node stops = map["stops"]) {
    if (!stops.IsSequence()) fail(stops, scope, "stops are a list of frames");
    for (const YAML::Node& f : stops) node->stops.push_back(whole(f, scope));
    for (int f : node->stops) mentioned = std::max(mentioned, f);
  }
  const YAML::Node children = map["children"];
  if (children && !children.IsSequence()) fail(children, scope, "children are a list");
  if (children)
    for (const YAML::Node& c : children)
      if (c.IsMap()) mentioned = std::max(mentioned, lastFrame(c, scope));

  node->frames = mentioned;
  if (const YAML::Node frames = map["frames"]; frames && frames.IsScalar()) {
    node->frames = whole(frames, scope);
    if (node->frames < 1) fail(frames, scope, "a clip has 1 frame or more");
    if (mentioned > node->frames)
      fail(frames, scope,
           "the clip has " + std::to_string(node->frames) + " frames but mentions frame " +
               std::to_string(mentioned));
  }
  for (const auto& [label, frame] : node->labels)
    if (frame < 1) fail(map["labels"], scope, "label \"" + label + "\" is on frame " + std::to_string(frame));
  for (int f : node->stops)
    if (f < 1) fail(map["stops"], scope, "a stop on frame " + std::to_string(f));
  placeChildren(children, scope.forChildren(), node->frames, false, node->children);
  return node;
}

void Composer::placeChildren(const YAML::Node& list, const Scope& scope, int frames, bool inRoom,
                             std::vector<Child>& out) {
  if (!list) return;
  if (!list.IsSequence()) fail(list, scope, "expected a list of children");
  for (const YAML::Node& entry : list) {
    attempt([&] {
      if (!entry.IsMap()) fail(entry, scope, "a child is a map of fields");
      bool repeated = entry["row"] || entry["grid"] || entry["ring"] || entry["steps"];
      if (repeated)
        placeCopies(entry, scope, frames, inRoom, out);
      else
        placeOne(entry, scope, frames, inRoom, out, Copy{});
    });
  }
}

std::vector<Composer::PlannedCopy> Composer::planCopies(const YAML::Node& entry, const Scope& scope) {
  std::vector<PlannedCopy> plan;
  if (const YAML::Node row = entry["row"]) {
    onlyFields(row, scope, {"count", "step"}, "a row");
    Point step = point(row["step"], scope);
    int count = whole(row["count"], scope);
    for (int i = 1; i <= count; ++i)
      plan.push_back({{{"i", std::to_string(i)}}, {{step.x * (i - 1), step.y * (i - 1)}, 0, std::nullopt}});
  } else if (const YAML::Node grid = entry["grid"]) {
    onlyFields(grid, scope, {"cols", "rows", "step"}, "a grid");
    Point step = point(grid["step"], scope);
    int cols = whole(grid["cols"], scope), rows = whole(grid["rows"], scope);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c)
        plan.push_back({{{"i", std::to_string((r - 1) * cols + c)},
                         {"row", std::to_string(r)},
                         {"col", std::to_string(c)}},
                        {{step.x * (c - 1), step.y * (r - 1)}, 0, std::nullopt}});
  } else if (const YAML::Node ring = entry["ring"]) {
    onlyFields(ring, scope, {"count", "radius", "start", "turn"}, "a ring");
    int count = whole(ring["count"], scope);
    double radius = num(ring["radius"], scope);
    double start = ring["start"] ? num(ring["start"], scope) : -90;
    bool turn = ring["turn"] && boolean(ring["turn"], scope);
    for (int i = 1; i <= count; ++i) {
      double angle = start + 360.0 * (i - 1) / count;
      double rad = angle * std::numbers::pi / 180;
      Copy c{{radius * std::cos(rad), radius * std::sin(rad)}, turn ? angle + 90 : 0, std::nullopt};
      plan.push_back({{{"i", std::to_string(i)}}, c});
    }
  } else {
    const YAML::Node steps = entry["steps"];
    onlyFields(steps, scope, {"count"}, "steps");
    int count = whole(steps["count"], scope);
    int from = entry["frames"] && entry["frames"].IsSequence() ? whole(entry["frames"][0], scope) : 1;
    for (int i = 1; i <= count; ++i) plan.push_back({{{"i", std::to_string(i)}}, {{0, 0}, 0, from + i - 1}});
  }
  return plan;
}

void Composer::placeCopies(const YAML::Node& entry, const Scope& scope, int frames, bool inRoom,
                           std::vector<Child>& out) {
  int kinds =
      (entry["row"] ? 1 : 0) + (entry["grid"] ? 1 : 0) + (entry["ring"] ? 1 : 0) + (entry["steps"] ? 1 : 0);
  if (kinds > 1) fail(entry, scope, "a child is one of row, grid, ring or steps, not several");
  std::vector<PlannedCopy> plan = planCopies(entry, scope);
  if (plan.empty()) fail(entry, scope, "a repeat of no copies");

  const YAML::Node each = entry["each"];
  if (each && (!each.IsSequence() || each.size() != plan.size()))
    fail(each, scope, "each lists one map per copy: " + std::to_string(plan.size()) + " here");
  for (std::size_t i = 0; i < plan.size(); ++i) {
    // The copy's fields: the entry's, less the repeat, with its `each` entry over them. The values
    // keep their own lines; a field without one is reported at the entry's.
    YAML::Node merged = freshNode(YAML::NodeType::Map);
    for (const auto& kv : entry) {
      std::string key = kv.first.Scalar();
      if (!isField(key, {"row", "grid", "ring", "steps", "each"})) merged[key] = kv.second;
    }
    if (each) {
      if (!each[i].IsMap()) fail(each[i], scope, "an entry of each is a map of fields");
      for (const auto& kv : each[i]) merged[kv.first.Scalar()] = kv.second;
      if (each[i]["at"]) plan[i].copy.offset = {0, 0};  // placed where its entry says
    }
    Scope copyScope = scope;
    copyScope.copy = plan[i].vars;
    copyScope.fallbackLine = markOf(entry, scope).line;
    placeOne(merged, copyScope, frames, inRoom, out, plan[i].copy);
  }
}

std::vector<PoseKey> Composer::keys(const YAML::Node& entry, const Scope& scope, Pose base, int from, int to,
                                    Point offset) {
  std::vector<PoseKey> out{{from, base}};
  const YAML::Node keys = entry["keys"];
  if (!keys) return out;
  if (!keys.IsMap()) fail(keys, scope, "keys are a map: {frame: {at, scale, rotate, alpha, visible}}");
  std::vector<std::pair<int, YAML::Node>> sorted;
  for (const auto& kv : keys) sorted.emplace_back(whole(kv.first, scope), kv.second);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [frame, change] : sorted) {
    if (frame <= out.back().frame || frame > to)
      fail(change, scope,
           "key on frame " + std::to_string(frame) + " lies outside frames " + std::to_string(from + 1) +
               ".." + std::to_string(to) + " of its child");
    onlyFields(change, scope, kPoseFields, "a key");
    Pose p = out.back().pose;
    if (change["at"]) {
      Point at = point(change["at"], scope);
      p.x = at.x + offset.x;
      p.y = at.y + offset.y;
    }
    applyPose(change, scope, p);
    out.push_back({frame, p});
  }
  return out;
}

void Composer::placeOne(const YAML::Node& entry, const Scope& scope, int frames, bool inRoom,
                        std::vector<Child>& out, const Copy& copy) {
  const Mark mark = markOf(entry, scope);
  std::string name = entry["name"] ? str(entry["name"], scope) : "";
  int from = 1, to = frames;
  if (const YAML::Node range = entry["frames"]; range && range.IsSequence()) {
    from = whole(range[0], scope);
    to = whole(range[1], scope);
    if (from < 1 || to < from || to > frames)
      fail(range, scope,
           "frames [" + std::to_string(from) + ", " + std::to_string(to) + "] lie outside 1.." +
               std::to_string(frames));
  }
  if (copy.frame) {
    from = to = *copy.frame;
    if (to > frames)
      fail(entry, scope, "copy on frame " + std::to_string(to) + " of a clip of " + std::to_string(frames));
  }
  if (entry["link"] && entry["closeup"]) fail(entry, scope, "a thing has a link or a close-up, not both");

  NodePtr node;
  double roomScale = 1;
  Point at{0, 0};
  const bool bareLink =
      entry["link"] && !entry["is"] && !entry["svg"] && !entry["children"] && !entry["text"];
  if (entry["is"]) {
    node = instance(entry, scope, roomScale);
  } else if (bareLink) {
    onlyFields(entry, scope, {"link", "hit", "frames", "keys", "at", "scale", "rotate", "alpha", "visible"},
               "a link");
    if (!entry["hit"]) fail(entry, scope, "a link without a thing under it needs its hit: [x, y, w, h]");
    node = link(hitShape(entry["hit"], scope), mark);
    name = str(entry["link"], scope);
  } else {
    onlyFields(entry, scope, kChildFields, "a child");
    node = clipForm(entry, scope, uniqueName(name.empty() ? "clip" : name), std::nullopt);
    if (entry["pivot"]) {
      at = point(entry["pivot"], scope);
      shift(*node, -at.x, -at.y);
    }
  }
  if (entry["holds"]) node = holding(node, entry["holds"], scope);

  Pose base;
  if (entry["at"]) at = point(entry["at"], scope);
  base.x = at.x + copy.offset.x;
  base.y = at.y + copy.offset.y;
  base.scaleX = base.scaleY = inRoom ? roomScale : 1;
  applyPose(entry, scope, base);
  base.rotation += copy.turn;

  Child child{name, node, from, to, keys(entry, scope, base, from, to, copy.offset), mark};
  if (const YAML::Node target = entry[entry["link"] ? "link" : "closeup"]; target && !bareLink) {
    child.covered = true;
    std::string label = str(target.IsMap() ? target["label"] : target, scope);
    if (label.empty()) fail(target, scope, "a link needs the label it leads to");
    Child over{label, linkOver(*node, mark), from, to, child.keys, mark};
    if (entry["closeup"]) closeups.push_back({target, scope, child});
    out.push_back(child);
    out.push_back(over);
    return;
  }
  out.push_back(child);
}

NodePtr Composer::holding(const NodePtr& node, const YAML::Node& holds, const Scope& scope) {
  if (!holds.IsMap()) fail(holds, scope, "holds is a map: {instance: item}");
  auto anchor = node->anchors.find("hold");
  if (anchor == node->anchors.end())
    fail(holds, scope, node->name + " has no anchor \"hold\" to hold things at");
  auto held = std::make_shared<Node>(*node);
  held->name = uniqueName(node->name);
  for (const auto& kv : holds) {
    std::string itemName = str(kv.second, scope);
    Pose at;
    at.x = anchor->second.first.x;
    at.y = anchor->second.first.y;
    int from = std::min(anchor->second.second, held->frames);
    held->children.push_back({str(kv.first, scope),
                              item(itemName, markOf(kv.second, scope)),
                              from,
                              held->frames,
                              {{from, at}},
                              markOf(kv.first, scope)});
  }
  return held;
}

}  // namespace qv::packer
