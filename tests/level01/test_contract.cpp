// What level 1's rules need of its package, on the small package built in code: every clip a
// view reaches and a visit of every view in its first and its last state; and the labels the
// rules jump to by frame number, on the small and the packed package. A misspelt clip or a label
// on the wrong frame fails here, not in front of a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "fixture.h"
#include "tools/packer/checks.h"

namespace qv::level01::test {
namespace {

const Placement* placed(const Symbol& s, const std::string& name, int frame) {
  for (auto it = s.children.rbegin(); it != s.children.rend(); ++it)
    if (it->name == name && (frame == 0 || (it->from <= frame && frame <= it->to))) return &*it;
  return nullptr;
}

int labelFrame(const Symbol& s, const std::string& label) {
  for (const auto& [l, f] : s.labels)
    if (l == label) return f;
  return 0;
}

// The symbol of the clip at `path` in a view, or null.
const Symbol* symbolAt(const Library& lib, const std::string& view, const std::string& path) {
  const Symbol* at = lib.find(lib.root);
  const int frame = labelFrame(*at, view);
  if (!frame) return nullptr;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const Placement* p = placed(*at, part, at == lib.find(lib.root) ? frame : 0);
    at = p ? lib.find(p->symbol) : nullptr;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

// Each label that does not stand where the rules need it, and each played run that does not end
// at its label or passes another on the way.
std::vector<std::string> labelProblems(const Library& lib) {
  std::vector<std::string> out;
  for (const FixedLabel& f : GameMc1::fixedLabels()) {
    const Symbol* s = symbolAt(lib, f.view, f.clip);
    const int at = s ? labelFrame(*s, f.label) : 0;
    if (at != f.frame)
      out.push_back(f.view + " " + f.clip + ": \"" + f.label + "\" on frame " + std::to_string(at) +
                    ", not " + std::to_string(f.frame));
  }
  for (const PlayRun& r : GameMc1::playRuns()) {
    const Symbol* s = symbolAt(lib, r.view, r.clip);
    const int end = s ? labelFrame(*s, r.endsAt) : 0;
    bool passes = false;
    if (s)
      for (const auto& [l, f] : s->labels) passes |= l != r.endsAt && f >= r.from && f < end;
    if (end < r.from || passes)
      out.push_back(r.view + " " + r.clip + ": playing from frame " + std::to_string(r.from) +
                    " does not end at \"" + r.endsAt + "\"");
  }
  return out;
}

std::vector<packer::Requirement> requirements(const std::vector<std::string>& lines) {
  std::vector<packer::Requirement> out;
  int n = 0;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string kind, a, b;
    words >> kind >> a >> b;
    packer::Requirement r;
    r.mark = {"the level's needs", ++n};
    if (kind == "label") {
      r.kind = packer::Requirement::Kind::Label;
      r.label = r.name = a;
    } else if (kind == "child") {
      r.kind = packer::Requirement::Kind::Child;
      r.label = a;
      r.name = b;
    } else if (kind == "sound") {
      r.kind = packer::Requirement::Kind::Sound;
      r.name = a;
    } else {
      r.kind = packer::Requirement::Kind::Symbol;
      r.name = a;
    }
    out.push_back(r);
  }
  return out;
}

std::vector<std::string> levelNeeds() {
  Harness h;
  return h.level().needs();
}

void visitEveryView(Harness& h, bool everythingDone) {
  std::vector<std::string> views;
  for (const auto& [label, frame] : h.clip().labels())
    if (label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner"))
      views.push_back(label);
  for (const std::string& view : views) {
    if (everythingDone)
      for (fw::Flag* f : h.level().flagRegistry().all()) f->set(true);
    h.show(view);
    EXPECT_TRUE(h.label() == view || everythingDone) << view;
  }
}

// Every clip shown with the hand cursor that no tap on it would reach, wherever on it a player
// tries (its centre and a grid over its bounds).
void coveredHotspots(Harness& h, const Clip& c, const std::string& path, std::vector<std::string>& out) {
  if (!c.visible() || c.name() == "mcContent") return;
  if (c.handCursor() && c.takesInput()) {
    const Rect b = c.bounds(nullptr);
    bool reached = false;
    const Clip* top = h.stage().clipAt({b.x + b.w / 2, b.y + b.h / 2});
    for (int i = 0; i <= 8 && !reached; ++i)
      for (int j = 0; j <= 8 && !reached; ++j)
        reached = within(h.stage().clipAt({b.x + b.w * (0.1 + 0.1 * i), b.y + b.h * (0.1 + 0.1 * j)}), c);
    if (!reached)
      out.push_back(h.label() + ": " + path + " is covered by " + (top ? top->name() : "nothing"));
  }
  if (!c.passesInput()) return;
  for (int i = 0; i < c.numChildren(); ++i) {
    const Clip* child = c.childAt(i);
    coveredHotspots(h, *child, path.empty() ? child->name() : path + "." + child->name(), out);
  }
}

// Every view with its puzzles solved and its items not yet taken: each hotspot can be tapped.
std::vector<std::string> unreachableHotspots(Harness& h) {
  std::vector<std::string> out, views;
  for (const auto& [label, frame] : h.clip().labels())
    if (label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner"))
      views.push_back(label);
  for (const std::string& view : views) {
    for (fw::Flag* f : h.level().flagRegistry().all()) f->set(!f->name().starts_with("woodenstand_taken"));
    h.show(view);
    if (h.label() != view) continue;  // a view that leads on by itself
    coveredHotspots(h, h.clip(), "", out);
  }
  return out;
}

// The small package runs without a sound panel, so it carries no panel skin.
TEST(Contract, TheSmallPackageHoldsEveryNameTheRulesNeed) {
  const Library lib = fixtureLibrary();
  std::vector<std::string> needs = levelNeeds();
  std::erase_if(needs, [](const std::string& n) { return n.find(" _soundmc.") != std::string::npos; });
  for (const std::string& fault : packer::checkRequirements(lib, requirements(needs))) ADD_FAILURE() << fault;
  for (const std::string& fault : labelProblems(lib)) ADD_FAILURE() << fault;
}

// The small package cut down to what the level says it needs: a view that reaches any other clip
// fails its script on it.
Library onlyWhatIsNeeded(Library lib, const std::vector<std::string>& needs) {
  std::set<std::string> wanted;  // "view path", with every path along the way
  for (const std::string& n : needs) {
    std::istringstream words(n);
    std::string kind, view, path;
    words >> kind >> view >> path;
    if (kind != "child") continue;
    for (auto dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1))
      wanted.insert(view + " " + path.substr(0, dot));
    wanted.insert(view + " " + path);
  }
  Symbol& root = lib.symbols.at(lib.root);
  std::function<void(Symbol&, const std::string&, const std::string&)> prune = [&](Symbol& s,
                                                                                   const std::string& view,
                                                                                   const std::string& at) {
    std::erase_if(s.children, [&](const Placement& p) { return !wanted.contains(view + " " + at + p.name); });
    for (Placement& p : s.children) prune(lib.symbols.at(p.symbol), view, at + p.name + ".");
  };
  for (const auto& labelled : root.labels) {
    const std::string view = labelled.first;
    const int frame = labelled.second;
    if (!(view.starts_with("main") || view.starts_with("zoom") || view.starts_with("iner"))) continue;
    std::erase_if(root.children, [&](const Placement& p) {
      return p.from == frame && p.to == frame && !wanted.contains(view + " " + p.name);
    });
    for (Placement& p : root.children)
      if (p.from == frame && p.to == frame) prune(lib.symbols.at(p.symbol), view, p.name + ".");
  }
  return lib;
}

TEST(Contract, TheViewsReachNoClipBeyondWhatTheLevelSaysItNeeds) {
  Harness h(onlyWhatIsNeeded(fixtureLibrary(), levelNeeds()));
  h.enter();
  h.play();
  visitEveryView(h, false);
  unreachableHotspots(h);  // every view with its puzzles solved and its items still there
  visitEveryView(h, true);
  EXPECT_EQ(h.failures(), 0);
}

TEST(Contract, ALabelOffItsFrameIsFound) {
  Library lib = fixtureLibrary();
  lib.symbols.at("main2/msgMc").labels = {{"s1", 1}, {"s2", 2}, {"s3", 3}};  // "s3" off frame 2
  lib.symbols.at("zoom29/house").labels = {{"s1", 1}, {"s2", 5}, {"s3", 14}};
  const auto problems = labelProblems(lib);
  auto names = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(names("msgMc: \"s3\" on frame 3, not 2"));
  // The Arrow plays the door from frame 3 and would now pass "s2" on its way to "s3". (That
  // "s2" is off frame 2 the door's own stage table says, as the door is shown.)
  EXPECT_TRUE(names("house: playing from frame 3 does not end at \"s3\""));
  EXPECT_EQ(problems.size(), 2u);
}

TEST(Contract, EveryViewOfTheSmallPackageShowsInItsFirstAndLastState) {
  Harness h(Harness::Source::Fixture);
  h.enter();
  h.play();
  visitEveryView(h, false);
  visitEveryView(h, true);
  EXPECT_EQ(h.failures(), 0);
  EXPECT_TRUE(h.level().contractProblems().empty());
}

// The labels the rules jump to by frame number, on the packed package (its names, views and
// hotspots are checked with every level's, in tests/levels).
TEST(Contract, ThePackedPackageHasEveryLabelWhereTheRulesNeedIt) {
  auto package = packedPackage();
  if (!package) GTEST_SKIP() << "the build has not packed level 1 yet";
  for (const std::string& fault : labelProblems(package->library())) ADD_FAILURE() << fault;
}

TEST(Contract, ACoveredHotspotIsFound) {
  Library lib = fixtureLibrary();
  // The cup's keyhole moves over its Bag, on top of it.
  auto& cup = lib.symbols.at("zoom43/cup1").children;
  Placement keyhole = cup[0];
  keyhole.keys[0].pose = cup[1].keys[0].pose;
  cup.erase(cup.begin());
  cup.push_back(keyhole);
  Harness h(std::move(lib));
  h.enter();
  h.play();
  const auto problems = unreachableHotspots(h);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "zoom43: cup1.oc1 is covered by hit");
}

}  // namespace
}  // namespace qv::level01::test
