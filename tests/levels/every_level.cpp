// The checks every level needs, over every level the app knows, each on its packed package:
// every view entered with no script failing, in its first state and with everything done; the
// views reaching nothing beyond what the rules say they need; every hotspot tappable; a save
// file with foreign and wrongly typed keys; a saved view continuing where it may; and the level's
// walkthrough, where it has one, played to the end screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/level_classes.h"
#include "platform/amf/codec.h"
#include "support/level_run.h"
#include "support/needed_only.h"
#include "support/walkthrough_play.h"
#include "testlevel/test_level.h"

namespace qv::testing {
namespace {

// A level the app knows (and the framework's test level): its name and how it is made.
struct KnownLevel {
  std::string name;
  LevelFactory make;
};

// Named by its class in the tests' names and messages.
void PrintTo(const KnownLevel& known, std::ostream* out) {
  *out << known.name;
}

// Whether the level's package is drawn yet: the build packs a level once its art folder holds
// its layout, and until then there is nothing to check its rules against.
bool drawn(const std::string& className) {
  const auto digits = className.find_first_of("0123456789");
  if (digits == std::string::npos) return true;
  char folder[16];
  std::snprintf(folder, sizeof folder, "level%02d", std::stoi(className.substr(digits)));
  return std::filesystem::exists(std::string(QUORVELS_SOURCE_DIR) + "/levels/" + folder +
                                 "/art/package.yaml");
}

std::vector<KnownLevel> knownLevels() {
  std::vector<KnownLevel> out;
  for (const auto& [name, make] : app::gameLevelClasses())
    if (drawn(name)) out.push_back({name, make});
  out.push_back({"TestLevel", [](LevelDevices d) { return std::make_unique<fw::testlevel::TestLevel>(d); }});
  return out;
}

// A run of a known level on its packed package.
struct KnownRun : LevelRun {
  explicit KnownRun(const KnownLevel& known, MemoryStorage storage = {}, const Library* library = nullptr)
      : LevelRun(known.make, QUORVELS_PACKAGES_DIR, std::move(storage), library) {}
};

class EveryLevel : public ::testing::TestWithParam<KnownLevel> {};

void setAll(fw::Level& level, bool value) {
  for (fw::Flag* f : level.flagRegistry().all()) f->set(value);
}

// Every view shown once with nothing done and once with every flag set.
void visitEveryView(LevelRun& run) {
  for (bool done : {false, true})
    for (const std::string& view : run.views()) {
      setAll(run.level(), done);
      run.show(view);
      if (!done) EXPECT_EQ(run.label(), run.level().restsOn(view));  // only an intro leads on by itself
    }
}

TEST_P(EveryLevel, EveryViewIsEnteredWithNoScriptFailing) {
  KnownRun run(GetParam());
  run.enter();
  run.play();
  visitEveryView(run);
  EXPECT_EQ(run.failureTexts, std::vector<std::string>{});
  for (const std::string& p : run.level().contractProblems()) ADD_FAILURE() << p;
}

TEST_P(EveryLevel, TheViewsReachNothingBeyondWhatTheRulesSayTheyNeed) {
  const Library cut = [&] {
    KnownRun whole(GetParam());
    return onlyWhatIsNeeded(whole.package().library(), whole.level().requires_(whole.level().settings().hud));
  }();
  KnownRun run(GetParam(), {}, &cut);
  run.enter();
  run.play();
  visitEveryView(run);
  EXPECT_EQ(run.failureTexts, std::vector<std::string>{});
}

bool within(const Clip* c, const Clip& target) {
  for (; c; c = c->parent())
    if (c == &target) return true;
  return false;
}

// Every clip shown with the hand cursor that no tap on it would reach, wherever on it a player
// tries (a grid over its bounds).
void coveredHotspots(LevelRun& run, const Clip& c, const std::string& path, std::vector<std::string>& out) {
  if (!c.visible() || c.name() == "mcContent") return;
  if (c.handCursor() && c.takesInput()) {
    const Rect b = c.bounds(nullptr);
    bool reached = false;
    for (int i = 0; i <= 8 && !reached; ++i)
      for (int j = 0; j <= 8 && !reached; ++j)
        reached = within(run.stage().clipAt({b.x + b.w * (0.1 + 0.1 * i), b.y + b.h * (0.1 + 0.1 * j)}), c);
    if (!reached) out.push_back(run.label() + ": " + path + " cannot be tapped");
  }
  if (!c.passesInput()) return;
  for (int i = 0; i < c.numChildren(); ++i) {
    const Clip* child = c.childAt(i);
    coveredHotspots(run, *child, path.empty() ? child->name() : path + "." + child->name(), out);
  }
}

// Every view with its puzzles solved and its things' items not yet taken, each arrived at afresh:
// the hotspots no tap reaches.
std::vector<std::string> untappable(LevelRun& run) {
  run.enter();
  run.play();
  const auto prizes = run.level().prizeFlags();
  std::vector<std::string> problems;
  const std::vector<std::string> views = run.views();
  for (const std::string& view : views) {
    for (fw::Flag* f : run.level().flagRegistry().all())
      f->set(std::find(prizes.begin(), prizes.end(), f) == prizes.end());
    // Each view is arrived at afresh, the first one (which the new game shows) too.
    if (run.label() == view && views.size() > 1)
      run.show(view == views.front() ? views.back() : views.front());
    run.show(view);
    if (run.label() != view) continue;  // a view that leads on by itself
    coveredHotspots(run, run.clip(), "", problems);
  }
  return problems;
}

TEST_P(EveryLevel, EveryHotspotCanBeTapped) {
  KnownRun run(GetParam());
  for (const std::string& p : untappable(run)) ADD_FAILURE() << p;
}

// The check itself: level 1's cup with its Arrow moved over its Bag, on top of it.
TEST(Hotspots, ACoveredHotspotIsFound) {
  const KnownLevel level1 = knownLevels().front();
  Library lib = KnownRun(level1).package().library();
  Symbol& root = lib.symbols.at(lib.root);
  int zoom43 = 0;
  for (const auto& [label, frame] : root.labels)
    if (label == "zoom43") zoom43 = frame;
  auto cupAt = std::find_if(root.children.begin(), root.children.end(), [&](const Placement& p) {
    return p.name == "cup1" && p.from <= zoom43 && zoom43 <= p.to;
  });
  ASSERT_NE(cupAt, root.children.end());
  auto& cup = lib.symbols.at(cupAt->symbol).children;
  auto named = [&](const char* name) {
    return std::find_if(cup.begin(), cup.end(), [&](const Placement& p) { return p.name == name; });
  };
  ASSERT_NE(named("oc1"), cup.end());
  ASSERT_NE(named("oc2"), cup.end());
  Placement arrow = *named("oc2");
  for (auto& key : arrow.keys) {
    key.pose = named("oc1")->keys.front().pose;
    key.pose.scaleX = key.pose.scaleY = 4;  // over all of it
  }
  cup.erase(named("oc2"));
  cup.push_back(arrow);
  KnownRun run(level1, {}, &lib);
  const auto problems = untappable(run);
  EXPECT_EQ(problems, std::vector<std::string>{"zoom43: cup1.oc1 cannot be tapped"});
}

MemoryStorage saved(int number, amf::Object record) {
  MemoryStorage s;
  s.files["quorvel" + std::to_string(number) + ".conf"] = amf::encode(record);
  return s;
}

int levelNumber(const KnownLevel& known) {
  Stage stage;
  RecordingSound sound;
  MemoryStorage storage;
  auto object = known.make(LevelDevices{stage, sound, storage});
  return dynamic_cast<fw::Level&>(*object).settings().number;
}

// Every flag saved as text, keys of no level, a view of no level: Continue starts with every flag
// as a new game has it (false, but for a mark the game entry itself sets), on the first scene,
// with no script failing.
TEST_P(EveryLevel, ForeignAndWronglyTypedSaveKeysAreSetAside) {
  const int number = levelNumber(GetParam());
  amf::Object record{
      {"saved", "saved"}, {"labelname", "nowhere"}, {"timeCount", "a while"}, {"zz_unknown", true}};
  std::set<std::string> setByEntry;
  {
    KnownRun names(GetParam());
    for (const fw::Flag* f : names.level().flagRegistry().all()) record[f->name()] = "yes";
    names.enter();
    names.play();
    for (const fw::Flag* f : names.level().flagRegistry().all())
      if (f->value()) setByEntry.insert(f->name());
  }
  KnownRun run(GetParam(), saved(number, record));
  run.enter();
  const std::uint64_t from = run.stage().now();
  run.cont();
  EXPECT_EQ(run.label(), run.level().restsOn("main1"));
  // The clock starts from 0: it counts no more than the seconds since Continue (an intro's).
  EXPECT_LE(run.level().timeCount(), static_cast<std::int32_t>((run.stage().now() - from) / 1000));
  for (const fw::Flag* f : run.level().flagRegistry().all())
    EXPECT_EQ(f->value(), setByEntry.contains(f->name())) << f->name();
  EXPECT_EQ(run.failureTexts, std::vector<std::string>{});
}

// A game saved in an inner view continues on the first scene; one saved in a close-up, there, or
// where the level resumes it (a close-up that no back arrow leaves).
TEST_P(EveryLevel, ASavedViewContinuesWhereItMay) {
  const int number = levelNumber(GetParam());
  std::vector<std::string> views;
  {
    KnownRun names(GetParam());
    names.enter();
    views = names.views();
  }
  for (const std::string& view : views) {
    if (!view.starts_with("iner") && !view.starts_with("zoom")) continue;
    SCOPED_TRACE(view);
    KnownRun run(GetParam(), saved(number, amf::Object{{"saved", "saved"}, {"labelname", view}}));
    run.enter();
    run.cont();
    EXPECT_EQ(run.label(),
              run.level().restsOn(view.starts_with("iner") ? "main1" : run.level().resumesOn(view)));
    EXPECT_EQ(run.failureTexts, std::vector<std::string>{});
  }
}

// The level's walkthrough, levels/levelNN/walkthrough.txt for the class GameMcN (the framework's
// test level has none there), played step by step through real input from a new game to the end
// screen (see support/walkthrough_play.h).
std::string walkthroughOf(const KnownLevel& known) {
  const auto digits = known.name.find_first_of("0123456789");
  if (digits == std::string::npos) return {};
  char folder[16];
  std::snprintf(folder, sizeof folder, "level%02d", std::stoi(known.name.substr(digits)));
  return std::string(QUORVELS_SOURCE_DIR) + "/levels/" + folder + "/walkthrough.txt";
}

std::vector<KnownLevel> walkedLevels() {
  std::vector<KnownLevel> out;
  for (const KnownLevel& known : knownLevels())
    if (const std::string file = walkthroughOf(known); !file.empty() && std::filesystem::exists(file))
      out.push_back(known);
  return out;
}

class Walkthrough : public ::testing::TestWithParam<KnownLevel> {
 protected:
  void play(bool restart, const Library* library = nullptr, bool everyRoom = false) {
    playWalkthrough(walkthroughOf(GetParam()), GetParam().make, QUORVELS_PACKAGES_DIR, restart, library,
                    everyRoom);
  }
};

TEST_P(Walkthrough, TheWalkthroughFinishesTheLevel) {
  play(false);
}

TEST_P(Walkthrough, ItFinishesItTooWhenTheGameIsSavedAndContinuedAfterEveryGoal) {
  play(true);
}

// A player may walk back to any room at any point of the game: after every goal, each room shows
// what the game has come to without a fault.
TEST_P(Walkthrough, EveryRoomShowsWhatTheGameHasComeToAfterEveryGoal) {
  play(false, nullptr, true);
}

// Every stage of every puzzle reached in play, on the package cut down to the names the rules
// say they need: a stage that reaches a clip its declarations do not name fails here.
TEST_P(Walkthrough, ItFinishesItOnThePackageCutDownToWhatTheRulesNeed) {
  const Library cut = [&] {
    KnownRun whole(GetParam());
    return onlyWhatIsNeeded(whole.package().library(), whole.level().requires_(whole.level().settings().hud));
  }();
  play(false, &cut);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(knownLevels()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, ::testing::ValuesIn(walkedLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qv::testing
