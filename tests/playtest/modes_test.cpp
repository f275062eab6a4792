#include <gtest/gtest.h>

#include <filesystem>

#include "tools/playtest/run.h"
#include "toy_game.h"

namespace qv::playtest {
namespace {

// The toy level's solution, touching every kind of step.
const char* const kSolution =
    "level 1\n"
    "goal Take the key: until key_taken\n"
    "  tap key\n"
    "goal Set the dial: until dial_set\n"
    "  go zoom1\n"
    "  turn dial to 3\n"
    "goal Put the key on the stand: until key_used\n"
    "  go zoom1\n"
    "  use 1 on stand\n"
    "goal Slide the knob: until knob_right\n"
    "  go zoom1\n"
    "  drag knob to 390,355\n"
    "goal Ring the bell: until rung\n"
    "  go zoom1\n"
    "  hold bell for 1200ms\n"
    "goal Look at the map: until iner1\n"
    "  open 2\n"
    "goal Leave: until cong\n"
    "  background\n"
    "  expect key_used\n"
    "  restart\n"
    "  expect dial_set\n"
    "  go main2\n"
    "  wait 500ms\n"
    "  tap exit\n"
    "  wait\n";

Walkthrough walkthrough(const std::string& text, const std::string& file = "toy.txt") {
  Parsed p = parse(text, file);
  EXPECT_TRUE(std::holds_alternative<Walkthrough>(p));
  return std::get<Walkthrough>(p);
}

Report playToy(const std::string& text, RunOptions options = {}, toy::Faults faults = {}) {
  toy::Files files;
  return play(walkthrough(text), toy::maker(files, faults), options);
}

std::string failures(const Report& r) {
  std::string out;
  for (const std::string& line : r.lines) out += line + "\n";
  return out + r.summary;
}

TEST(Modes, PlainPlayReachesEveryGoal) {
  const Report r = playToy(kSolution);
  EXPECT_TRUE(r.passed) << failures(r);
  EXPECT_EQ(r.goals, 7);
  EXPECT_EQ(r.steps, 18);
  EXPECT_EQ(r.restarts, 1);
  EXPECT_EQ(r.summary.substr(0, 40), "playtest: toy.txt (plain): passed, 7 of ");
}

TEST(Modes, InterruptedPlayIsKilledAfterEveryStepAndInsideAnimations) {
  RunOptions o;
  o.mode = Mode::Interrupt;
  const Report r = playToy(kSolution, o);
  EXPECT_TRUE(r.passed) << failures(r);
  EXPECT_EQ(r.goals, 7);
  // Every step but the last four once after it (the end screen is not interrupted, nor a
  // restart); the pickup, the drop, and the way out once more inside their animations.
  EXPECT_GE(r.restarts, 12) << failures(r);
}

TEST(Modes, APickupCutShortIsPlayedAgain) {
  RunOptions o;
  o.mode = Mode::Interrupt;
  const Report r = playToy("level 1\ngoal Take the key: until key_taken\n  tap key\n", o);
  EXPECT_TRUE(r.passed) << failures(r);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines[0],
            "toy.txt:2: note: after a restart: goal 'Take the key' is not reached: key_taken does not "
            "hold; the goal is played again");
}

// What a view holds only while it is looked at (an inner view, which a game taken up again does
// not return to) is lost at every restart, one step further each time: a goal that gets further
// at each replay is played again as often as it takes.
TEST(Modes, AGoalThatGetsFurtherAtEveryReplayIsPlayedToItsEnd) {
  RunOptions o;
  o.mode = Mode::Interrupt;
  const Report r = playToy(
      "level 1\ngoal Study the map: until iner1\n  open 2\n  expect iner1\n  expect iner1\n"
      "  expect iner1\n  expect iner1\n",
      o);
  EXPECT_TRUE(r.passed) << failures(r);
}

TEST(Modes, ASaveThatLosesAFlagIsCaught) {
  const Report plain = playToy(kSolution, {}, {.forgetDialOnSave = true});
  EXPECT_FALSE(plain.passed);
  EXPECT_EQ(plain.lines.back(), "toy.txt:22: expected dial_set, which does not hold");
  RunOptions o;
  o.mode = Mode::Interrupt;
  const Report interrupted = playToy(
      "level 1\ngoal a: until dial_set\n  go zoom1\n  turn dial to 3\n"
      "goal b: until rung\n  hold bell for 1200ms\n",
      o, {.forgetDialOnSave = true});
  EXPECT_TRUE(interrupted.passed) << failures(interrupted);  // it can still be finished ...
  bool noted = false;                                        // ... but it says what was lost
  for (const std::string& l : interrupted.lines)
    noted |=
        l.starts_with("toy.txt:2: note: after a restart: goal 'a' is not reached: dial_set does not hold");
  EXPECT_TRUE(noted) << failures(interrupted);
}

TEST(Modes, MischiefStillLetsTheLevelBeFinished) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    RunOptions o;
    o.mode = Mode::Mischief;
    o.rounds = 8;
    o.seed = seed;
    const Report r = playToy(kSolution, o, {.traps = false});
    EXPECT_TRUE(r.passed) << "seed " << seed << "\n" << failures(r);
    EXPECT_NE(r.summary.find("(mischief 8, seed " + std::to_string(seed) + "): passed"), std::string::npos);
  }
}

// Once mischief's Home has taken the level off the screen, its round ends: its next taps would
// land on the menu, where a second level's icon would take the run into another level.
TEST(Modes, MischiefPicksNoOtherLevelFromTheMenu) {
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    RunOptions o;
    o.mode = Mode::Mischief;
    o.rounds = 10;
    o.seed = seed;
    const Report r = playToy(kSolution, o, {.traps = false, .secondIcon = true});
    EXPECT_TRUE(r.passed) << "seed " << seed << "\n" << failures(r);
  }
}

TEST(Modes, MischiefFindsATrap) {
  // The second room's traps break a rule when a random tap finds them; some seed will.
  int caught = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    RunOptions o;
    o.mode = Mode::Mischief;
    o.rounds = 10;
    o.seed = seed;
    const Report r = playToy(kSolution, o);
    if (!r.passed) {
      ++caught;
      const std::string& why = r.lines.back();
      EXPECT_TRUE(why.find("input did not come back") != std::string::npos ||
                  why.find("is held twice") != std::string::npos ||
                  why.find("a script failed") != std::string::npos)
          << why;
    }
  }
  EXPECT_GT(caught, 0);
}

TEST(Modes, EachFailureNamesItsFileAndLine) {
  struct Case {
    std::string text;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"level 1\ngoal Ring: until rung\n  go zoom1\n  hold bell for 300ms\n",
       "toy.txt:2: goal 'Ring' is not reached: rung does not hold"},
      {"level 1\ngoal a: until key_taken\n  tap key\ngoal b: until nope\n  tap key\n",
       "toy.txt:4: the level has no flag or label 'nope'"},
      {"level 1\ngoal a: until key_taken\n  tap ghost\n", "toy.txt:3: 'ghost' is hidden"},
      {"level 1\ngoal a: until key_taken\n  tap under\n",
       "toy.txt:3: 'under' is covered by 'cover' at (530, 130)"},
      {"level 1\ngoal a: until key_taken\n  tap far\n",
       "toy.txt:3: 'far' is off the stage: its centre is at (930, 130)"},
      {"level 1\ngoal a: until key_taken\n  tap tiny\n",
       "toy.txt:3: 'tiny' is 20 x 20, smaller than a finger (44 x 44)"},
      {"level 1\ngoal a: until key_taken\n  go main2\n  tap jam\n",
       "toy.txt:4: input did not come back within 10 s of game time"},
      {"level 2\ngoal a: until key_taken\n", "toy.txt:1: the level menu has no level 2"},
  };
  for (const Case& c : cases) {
    const Report r = playToy(c.text);
    EXPECT_FALSE(r.passed) << c.text;
    ASSERT_FALSE(r.lines.empty()) << c.text;
    EXPECT_EQ(r.lines.back(), c.failure);
    EXPECT_NE(r.summary.find("FAILED"), std::string::npos);
  }
}

TEST(Modes, AGoalAlreadyReachedIsPassedBy) {
  const Report r = playToy("level 1\ngoal a: until main1\n  tap nothing.at.all\n");
  EXPECT_TRUE(r.passed) << failures(r);
  EXPECT_EQ(r.steps, 0);
}

TEST(Modes, ShotsArePicturesAfterEachStep) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "playtest-shots";
  RunOptions o;
  o.shots = dir.string();
  toy::Files files;
  const Walkthrough w = walkthrough("level 1\ngoal a: until key_taken\n  go zoom1\n  go main1\n  tap key\n");
  const Report r = play(w, toy::maker(files), o);
  EXPECT_TRUE(r.passed) << failures(r);
  for (const char* name : {"0001-line3.png", "0002-line4.png", "0003-line5.png"})
    EXPECT_TRUE(files.files.contains("picture " + (dir / name).string())) << name;
  files.files = {{"full", {}}};
  const Report full = play(w, toy::maker(files), o);
  EXPECT_EQ(full.lines.back(),
            "toy.txt:3: cannot write " + (dir / "0001-line3.png").string() + ": disk full");
}

TEST(Modes, AFileWithoutALevelRunsItsStepsFromTheTitle) {
  const Report r = playToy("tap Titlecontinue\ntap icon_clip1.a1\nexpect icon_clip2 frame 1\n");
  EXPECT_TRUE(r.passed) << failures(r);
  EXPECT_EQ(r.steps, 3);
  EXPECT_EQ(r.goals, 0);
}

// Where leaving the app brings up no pause popup (the start screen, the end screen), a `background` only
// saves: the popup's button, hidden with it, is not pressed.
TEST(Modes, BackgroundWhereNoPopupComesUpOnlySaves) {
  const Report r = playToy("tap Titlecontinue\ntap icon_clip1.a1\ntap icon_clip2\nbackground\n");
  EXPECT_TRUE(r.passed) << failures(r);
}

}  // namespace
}  // namespace qv::playtest
