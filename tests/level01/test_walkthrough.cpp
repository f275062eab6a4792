// The level's walkthrough, played step by step through real input from a new game to the end
// screen (see support/walkthrough_play.h).
#include <gtest/gtest.h>

#include "fixture.h"
#include "support/level_play.h"
#include "support/needed_only.h"
#include "support/walkthrough_play.h"

namespace qv::level01::test {
namespace {

void play(bool restart, const Library* library = nullptr) {
  qv::testing::playWalkthrough(
      std::string(QUORVELS_SOURCE_DIR) + "/levels/level01/walkthrough.txt",
      [](LevelDevices d) { return std::make_unique<Level1>(d, qv::testing::silentPanel()); },
      QUORVELS_PACKAGES_DIR, restart, library);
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
