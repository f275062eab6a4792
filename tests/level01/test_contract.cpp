// The labels level 1's rules jump to by frame number, on the packed package: a label on the wrong
// frame fails here, not in front of a player; the pieces its stages and drops play are checked
// by the stages themselves, as each view is entered. (Every level's names,
// views and hotspots are checked in tests/levels.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "fixture.h"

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

// Each label that does not stand where the rules need it.
std::vector<std::string> labelProblems(const Library& lib) {
  std::vector<std::string> out;
  for (const FixedLabel& f : GameMc1::fixedLabels()) {
    const Symbol* s = symbolAt(lib, f.view, f.clip);
    const int at = s ? labelFrame(*s, f.label) : 0;
    if (at != f.frame)
      out.push_back(f.view + " " + f.clip + ": \"" + f.label + "\" on frame " + std::to_string(at) +
                    ", not " + std::to_string(f.frame));
  }
  return out;
}

// The symbol of the clip at `path` in a view, to change it.
Symbol& symbolToChange(Library& lib, const std::string& view, const std::string& path) {
  const Symbol* s = symbolAt(lib, view, path);
  if (!s) throw std::runtime_error("no " + path + " in " + view);
  return lib.symbols.at(s->name);
}

TEST(Contract, ALabelOffItsFrameIsFound) {
  auto package = packedPackage();
  if (!package) GTEST_SKIP() << "the build has not packed level 1 yet";
  Library lib = package->library();
  symbolToChange(lib, "main2", "msgMc").labels = {{"s1", 1}, {"s2", 2}, {"s3", 3}};  // "s3" off frame 2
  const auto problems = labelProblems(lib);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "main2 msgMc: \"s3\" on frame 3, not 2");
}

// The popinjay's stages say which piece ends where; with "s2" moved onto frame 8, the Arrow's
// piece, played from there, would stop at "s2": the yard's script fails, naming both.
TEST(Contract, APieceThatWouldStopAtAnotherStageFailsItsView) {
  auto package = packedPackage();
  if (!package) GTEST_SKIP() << "the build has not packed level 1 yet";
  Library lib = package->library();
  for (auto& [label, frame] : symbolToChange(lib, "main2", "bird").labels)
    if (label == "s2") frame = 8;
  qv::testing::LevelRun run(
      [](LevelDevices d) { return std::make_unique<Level1>(d, qv::testing::silentPanel()); },
      QUORVELS_PACKAGES_DIR, {}, &lib);
  run.enter();
  run.play();
  run.show("main2");
  const auto& texts = run.failureTexts;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("from frame 8 must stop at its label s3, not at s2") != std::string::npos;
  })) << ::testing::PrintToString(texts);
}

// The labels the rules jump to by frame number, on the packed package (its names, views and
// hotspots are checked with every level's, in tests/levels).
TEST(Contract, ThePackedPackageHasEveryLabelWhereTheRulesNeedIt) {
  auto package = packedPackage();
  if (!package) GTEST_SKIP() << "the build has not packed level 1 yet";
  for (const std::string& fault : labelProblems(package->library())) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace qv::level01::test
