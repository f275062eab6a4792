// The level's walkthrough, played step by step through real input from a new game to the end
// screen (see support/walkthrough_play.h): plainly, saved and continued after every goal, and on
// the package cut down to what the rules say they need, where every stage of every puzzle the
// walkthrough reaches must find what it reaches named by a declaration.
#include "fixture.h"
#include "support/needed_only.h"
#include "support/walkthrough_play.h"

namespace qv::level03::test {
namespace {

void play(bool restart, const Library* library = nullptr) {
  qv::testing::playWalkthrough(
      std::string(QUORVELS_SOURCE_DIR) + "/levels/level03/walkthrough.txt",
      [](LevelDevices d) { return std::make_unique<Level3>(d, qv::testing::silentPanel()); },
      QUORVELS_PACKAGES_DIR, restart, library);
}

TEST(Walkthrough, TheWalkthroughFinishesTheLevel) {
  play(false);
}

TEST(Walkthrough, ItFinishesItTooWhenTheGameIsSavedAndContinuedAfterEveryGoal) {
  play(true);
}

TEST(Walkthrough, ItFinishesItOnThePackageCutDownToWhatTheRulesNeed) {
  const Library cut = [] {
    Farm whole;
    return qv::testing::onlyWhatIsNeeded(whole.run().library(), whole.level().needs());
  }();
  play(false, &cut);
}

}  // namespace
}  // namespace qv::level03::test
