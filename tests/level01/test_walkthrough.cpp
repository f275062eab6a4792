// The level's walkthrough, played step by step through real input from a new game to the end
// screen. Views are entered by a jump rather than by their links (the playtest tool finds those);
// every other step is the tool's: each waits for input to come back and settles after itself.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixture.h"
#include "support/needed_only.h"

namespace qv::level01::test {
namespace {

struct Runner {
  std::unique_ptr<Harness> owned;
  Harness* hp = nullptr;
  int line = 0;
  Harness& hh() { return *hp; }

  bool holds(const std::string& condition) {
    std::istringstream words(condition);
    std::string first, kind, range;
    words >> first >> kind >> range;
    if (kind == "rotation") {
      const double r = hh().at(first).rotation();
      const auto dots = range.find("..");
      return r >= std::stod(range.substr(0, dots)) && r <= std::stod(range.substr(dots + 2));
    }
    if (const fw::Flag* f = hh().level().flagRegistry().find(first)) return f->value();
    return hh().label() == first;
  }

  void awaitInput() {
    for (int i = 0; i < 10 * kFramesPerSecond && hh().level().inputLocked(); ++i)
      hh().wait(1000 / kFramesPerSecond);
    ASSERT_FALSE(hh().level().inputLocked()) << "line " << line << ": input did not come back";
  }

  void step(const std::string& text) {
    std::istringstream words(text);
    std::string verb, target, word;
    words >> verb >> target;
    if (verb != "wait" && verb != "expect") awaitInput();
    if (verb == "go") {
      hh().show(target);
    } else if (verb == "tap") {
      hh().tap(target);
    } else if (verb == "turn") {
      int frame = 0;
      words >> word >> frame;
      for (int taps = 0; hh().at(target).frame() != frame && taps <= hh().at(target).totalFrames(); ++taps) {
        hh().tap(target);
        hh().settle();
      }
      EXPECT_EQ(hh().at(target).frame(), frame) << "line " << line;
    } else if (verb == "use") {
      words >> word >> word;  // "on" and the target
      std::istringstream kinds(target);
      std::string kind;
      while (std::getline(kinds, kind, '|'))
        if (hh().inBar(std::stoi(kind))) return hh().use(std::stoi(kind), word), hh().settle();
      ADD_FAILURE() << "line " << line << ": no slot holds item " << target;
    } else if (verb == "open") {
      hh().pressItem(std::stoi(target));
    } else if (verb == "hold") {
      words >> word;  // "until"
      std::string condition;
      std::getline(words >> std::ws, condition);
      hh().press(target);
      for (int i = 0; i < 30 * kFramesPerSecond && !holds(condition); ++i) hh().wait(1000 / kFramesPerSecond);
      EXPECT_TRUE(holds(condition)) << "line " << line << ": " << condition;
      hh().release();
    } else if (verb == "expect") {
      EXPECT_TRUE(holds(text.substr(7))) << "line " << line << ": " << text;
    } else if (verb != "wait" && verb != "level") {
      ADD_FAILURE() << "line " << line << ": unknown step " << verb;
    }
    hh().settle();
  }
};

// Plays the walkthrough; with `restart`, the game is saved after every goal and continued by a
// new run of the app from its save file; with `library`, on that timeline.
void play(bool restart, const Library* library = nullptr) {
  Runner run;
  run.owned = std::make_unique<Harness>(Harness::Source::Any, MemoryStorage{}, library);
  run.hp = run.owned.get();
  run.hh().enter();
  run.hh().play();
  std::ifstream in(std::string(QUORVELS_SOURCE_DIR) + "/levels/level01/walkthrough.txt");
  ASSERT_TRUE(in) << "no walkthrough";
  std::string goal, until;
  auto endGoal = [&] {
    if (goal.empty()) return;
    EXPECT_TRUE(run.holds(until)) << "goal \"" << goal << "\" not reached: " << until;
    if (!restart || until == "cong") return;
    run.hh().level().saveData();
    auto next = std::make_unique<Harness>(Harness::Source::Any, run.hh().storage(), library);
    run.owned = std::move(next);
    run.hp = run.owned.get();
    run.hh().enter();
    run.hh().cont();
  };
  for (std::string text; std::getline(in, text);) {
    ++run.line;
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (text.starts_with("goal ")) {
      endGoal();
      const auto colon = text.rfind(": until ");
      goal = text.substr(5, colon - 5);
      until = text.substr(colon + 8);
      continue;
    }
    try {
      run.step(text.substr(text.find_first_not_of(' ')));
    } catch (const std::exception& e) {
      FAIL() << "line " << run.line << ": " << e.what();
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  endGoal();
  EXPECT_EQ(run.hh().label(), "cong");
  EXPECT_EQ(run.hh().failures(), 0);
}

TEST(Walkthrough, TheWalkthroughFinishesTheLevel) {
  play(false);
}

TEST(Walkthrough, ItFinishesItTooWhenTheGameIsSavedAndContinuedAfterEveryGoal) {
  play(true);
}

// Every stage of every puzzle reached in play, on the package cut down to the names the rules
// say they need: a stage that reaches a clip its declarations do not name fails here.
TEST(Walkthrough, ItFinishesItOnThePackageCutDownToWhatTheRulesNeed) {
  const Library cut = [] {
    Harness whole;
    return qv::testing::onlyWhatIsNeeded(whole.library(), static_cast<GameMc1&>(whole.level()).needs());
  }();
  play(false, &cut);
}

}  // namespace
}  // namespace qv::level01::test
