#include "tools/playtest/links.h"

#include <deque>

#include "tools/playtest/aim.h"
#include "tools/playtest/screen_names.h"

namespace qv::playtest {
namespace {

// How deep the timeline is searched for links below the level clip's own children.
constexpr int kLinkDepth = 3;

std::set<std::string> labelsOf(const Clip& level) {
  std::set<std::string> out;
  for (const auto& [label, frame] : level.labels()) out.insert(label);
  return out;
}

bool backName(const std::string& name) {
  return name == names::kClose || name == names::kBack;
}

// The label a clip of this name leads to: where the level routes it now, else its own name when
// that is a label; nothing for a clip that is no link. The route comes first: a link named after
// a view may lead on past it (an opened trapdoor leads down, not to its close-up).
std::optional<std::string> leadsTo(Game& game, const std::set<std::string>& labels, const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::optional<std::string> routed = game.route(name);
  if (routed && labels.contains(*routed)) return routed;
  if (labels.contains(name)) return name;
  return std::nullopt;
}

void collectShown(Game& game, Clip& clip, const std::set<std::string>& labels, const std::string& here,
                  std::vector<Link>& out) {
  for (int i = clip.numChildren() - 1; i >= 0; --i) {
    Clip& child = *clip.childAt(i);
    if (!child.visible()) continue;
    const std::string& name = child.name();
    if (backName(name)) {
      if (tappable(game, child)) out.push_back({&child, ""});
    } else if (auto to = leadsTo(game, labels, name); to && *to != here && tappable(game, child)) {
      out.push_back({&child, *to});
    }
    collectShown(game, child, labels, here, out);
  }
}

void collectPlaced(Game& game, const Library& library, const Symbol& symbol, int frame, int depth,
                   const std::set<std::string>& labels, std::set<std::string>& out) {
  for (const Placement& p : symbol.children) {
    if (frame < p.from || frame > p.to) continue;
    if (auto to = leadsTo(game, labels, p.name)) out.insert(*to);
    if (depth < kLinkDepth)
      if (const Symbol* inner = library.find(p.symbol))
        collectPlaced(game, library, *inner, 1, depth + 1, labels, out);
  }
}

}  // namespace

std::vector<Link> linksShown(Game& game, Clip& level) {
  std::vector<Link> out;
  collectShown(game, level, labelsOf(level), level.label(), out);
  return out;
}

LinkGraph linkGraph(Game& game, const Clip& level) {
  LinkGraph graph;
  const Symbol* symbol = level.symbol();
  const Library* library = level.library();
  if (!symbol || !library) return graph;
  const std::set<std::string> labels = labelsOf(level);
  for (const auto& [label, frame] : symbol->labels) {
    std::set<std::string>& to = graph[label];
    collectPlaced(game, *library, *symbol, frame, 0, labels, to);
    to.erase(label);
  }
  return graph;
}

std::optional<std::string> firstHop(const LinkGraph& graph, const std::string& from,
                                    const std::set<std::string>& first, const std::string& to,
                                    const std::set<std::pair<std::string, std::string>>& blocked) {
  std::map<std::string, std::string> via;  // label -> the first hop that reaches it
  std::deque<std::string> queue;
  for (const std::string& hop : first) {
    if (blocked.contains({from, hop}) || via.contains(hop)) continue;
    if (hop == to) return hop;
    via[hop] = hop;
    queue.push_back(hop);
  }
  while (!queue.empty()) {
    const std::string at = queue.front();
    queue.pop_front();
    const auto edges = graph.find(at);
    if (edges == graph.end()) continue;
    for (const std::string& next : edges->second) {
      if (next == from || via.contains(next) || blocked.contains({at, next})) continue;
      if (next == to) return via[at];
      via[next] = via[at];
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

}  // namespace qv::playtest
