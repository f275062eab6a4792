#include "tools/packer/checks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace qv::packer {
namespace {

// Every node of the composed package once.
std::vector<const Node*> allNodes(const Composed& composed) {
  std::vector<const Node*> out;
  std::set<const Node*> seen;
  std::vector<const Node*> todo{composed.root.get()};
  for (const NodePtr& n : composed.exported) todo.push_back(n.get());
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    if (!seen.insert(n).second) continue;
    out.push_back(n);
    for (const Child& c : n->children) todo.push_back(c.node.get());
  }
  return out;
}

// The scene label in force on `frame` of the root, for naming a place in messages.
std::string labelAt(const Node& root, int frame) {
  std::string label;
  for (const auto& [l, f] : root.labels)
    if (f <= frame) label = l;
  return label;
}

Rect bbox(const HitShape& hit) {
  if (hit.kind == HitShape::Kind::Rect) return hit.rect;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const Point& p : hit.polygon) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

class TapWalk {
 public:
  explicit TapWalk(const Composed& c) : composed_(c) {}

  std::vector<std::string> run() {
    for (const Child& c : composed_.root->children)
      visit(c, 1, 1, false, labelAt(*composed_.root, c.from) + "/", c.mark);
    // A clip that code builds by name and that no timeline places is measured at full size.
    std::set<const Node*> placed;
    for (const Node* n : allNodes(composed_))
      for (const Child& c : n->children) placed.insert(c.node.get());
    for (const NodePtr& n : composed_.exported) {
      if (placed.count(n.get())) continue;
      for (const Child& c : n->children) visit(c, 1, 1, n->dense, n->name + "/", c.mark);
      checkOne(*n, 1, 1, false, n->name, n->mark);
    }
    return std::move(faults_);
  }

 private:
  void visit(const Child& c, double sx, double sy, bool dense, const std::string& path,
             const Mark& layoutMark) {
    if (c.covered) return;
    const Pose& p = c.keys.front().pose;
    sx *= std::fabs(p.scaleX);
    sy *= std::fabs(p.scaleY);
    const Node& n = *c.node;
    // A fault is told at the layout's line where one exists: that is where the size is chosen.
    const Mark mark = c.mark.file == composed_.mark.file ? c.mark : layoutMark;
    const std::string name = path + (c.name.empty() ? n.name : c.name);
    auto key = std::tuple{&n, std::lround(sx * 1000), std::lround(sy * 1000), dense};
    if (!seen_.insert(key).second) return;
    checkOne(n, sx, sy, dense, name, mark);
    if (!n.passesInput) return;
    for (const Child& child : n.children) visit(child, sx, sy, n.dense, name + ".", mark);
  }

  void checkOne(const Node& n, double sx, double sy, bool dense, const std::string& name, const Mark& mark) {
    if (n.hit.kind == HitShape::Kind::None || !n.takesInput) return;
    Rect box = bbox(n.hit);
    double w = box.w * sx, h = box.h * sy, min = dense ? kDenseTapSize : kTapSize;
    if (w + 1e-6 >= min && h + 1e-6 >= min) return;
    std::ostringstream why;
    why << "tap target \"" << name << "\" is " << std::lround(w) << " x " << std::lround(h)
        << " units, under " << min << " x " << min;
    faults_.push_back(mark.text(why.str()));
  }

  const Composed& composed_;
  std::set<std::tuple<const Node*, long, long, bool>> seen_;
  std::vector<std::string> faults_;
};

// How many of `parts`, from the k-th on, can be walked down from `s` (`frame` 0: on any frame).
// A name placed more than once (a child that other frames replace by another of the same name)
// counts by whichever placement leads furthest.
std::size_t reachable(const Library& lib, const Symbol& s, const std::vector<std::string>& parts,
                      std::size_t k, int frame) {
  if (k == parts.size()) return k;
  std::size_t best = k;
  for (auto it = s.children.rbegin(); it != s.children.rend() && best < parts.size(); ++it) {
    if (it->name != parts[k] || (frame != 0 && (it->from > frame || frame > it->to))) continue;
    const Symbol* child = lib.find(it->symbol);
    best = std::max(best, child ? reachable(lib, *child, parts, k + 1, 0) : k + 1);
  }
  return best;
}

}  // namespace

std::vector<std::string> checkNames(const Composed& composed) {
  std::vector<std::string> faults;
  for (const Node* n : allNodes(composed)) {
    std::map<std::string, std::vector<const Child*>> byName;
    for (const Child& c : n->children)
      if (!c.name.empty()) byName[c.name].push_back(&c);
    for (auto& [name, list] : byName) {
      std::stable_sort(list.begin(), list.end(),
                       [](const Child* a, const Child* b) { return a->from < b->from; });
      // One fault a name and clip is enough, however many copies share it.
      int reach = 0;
      for (std::size_t i = 1; i < list.size(); ++i) {
        const Child* prev = list[i - 1];
        const Child* c = list[i];
        reach = std::max(reach, prev->to);
        if (c->from > reach) continue;
        std::string where =
            n == composed.root.get() ? "scene \"" + labelAt(*n, c->from) + "\"" : "clip \"" + n->name + "\"";
        faults.push_back(c->mark.text("two children named \"" + name + "\" on frame " +
                                      std::to_string(c->from) + " of " + where + " (the other at line " +
                                      std::to_string(prev->mark.line) + ")"));
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> checkTapTargets(const Composed& composed) {
  return TapWalk(composed).run();
}

std::vector<Requirement> readRequirements(const std::string& file, std::vector<std::string>& faults) {
  std::vector<Requirement> out;
  std::ifstream in(file);
  if (!in) {
    faults.push_back(Mark{file, 0}.text("cannot be read"));
    return out;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string kind, a, b, extra;
    if (!(words >> kind)) continue;
    words >> a >> b >> extra;
    Requirement r;
    r.mark = Mark{file, number};
    bool two = kind == "child";
    if (kind == "label")
      r.kind = Requirement::Kind::Label;
    else if (kind == "child")
      r.kind = Requirement::Kind::Child;
    else if (kind == "symbol")
      r.kind = Requirement::Kind::Symbol;
    else if (kind == "sound")
      r.kind = Requirement::Kind::Sound;
    else {
      faults.push_back(r.mark.text("unknown kind \"" + kind + "\": label, child, symbol or sound"));
      continue;
    }
    if (a.empty() || (two && b.empty()) || (!two && !b.empty()) || !extra.empty()) {
      faults.push_back(r.mark.text(two ? "expected: child LABEL PATH" : "expected: " + kind + " NAME"));
      continue;
    }
    if (two) {
      r.label = a;
      r.name = b;
    } else {
      r.name = a;
      if (r.kind == Requirement::Kind::Label) r.label = a;
    }
    out.push_back(r);
  }
  return out;
}

std::vector<std::string> checkRequirements(const Library& lib, const std::vector<Requirement>& wanted) {
  std::vector<std::string> faults;
  const Symbol& root = *lib.find(lib.root);
  auto frameOf = [&](const std::string& label) -> int {
    for (const auto& [l, f] : root.labels)
      if (l == label) return f;
    return 0;
  };
  for (const Requirement& r : wanted) {
    switch (r.kind) {
      case Requirement::Kind::Label:
        if (!frameOf(r.label)) faults.push_back(r.mark.text("the package has no label \"" + r.label + "\""));
        break;
      case Requirement::Kind::Symbol:
        if (!lib.find(r.name)) faults.push_back(r.mark.text("the package has no symbol \"" + r.name + "\""));
        break;
      case Requirement::Kind::Sound:
        if (!lib.sounds.count(r.name))
          faults.push_back(r.mark.text("the package has no sound \"" + r.name + "\""));
        break;
      case Requirement::Kind::Child: {
        int frame = frameOf(r.label);
        if (!frame) {
          faults.push_back(r.mark.text("the package has no label \"" + r.label + "\""));
          break;
        }
        std::vector<std::string> parts;
        std::istringstream words(r.name);
        for (std::string part; std::getline(words, part, '.');) parts.push_back(part);
        const std::size_t reached = reachable(lib, root, parts, 0, frame);
        if (reached == parts.size()) break;
        std::string walked;
        for (std::size_t k = 0; k <= reached; ++k) walked += (k ? "." : "") + parts[k];
        faults.push_back(r.mark.text("scene \"" + r.label + "\" has no child \"" + walked + "\""));
        break;
      }
    }
  }
  return faults;
}

}  // namespace qv::packer
