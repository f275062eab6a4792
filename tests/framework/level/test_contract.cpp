// What a level's declarations need of its package, and a visit of every view on it: a misspelt
// clip or label fails here, not in front of a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Contract, TheTestLevelsPackageHoldsEverythingItsDeclarationsName) {
  PackedRun h;
  h.enter();
  h.play();
  for (const char* view : {"main1", "main2", "zoom1", "zoom2", "iner1", "main1"}) {
    h.level().goTo(view);
    h.settle();
    EXPECT_EQ(h.label(), view);
  }
  EXPECT_EQ(h.failures(), 0);
  EXPECT_TRUE(h.level().contractProblems().empty());
  const auto lines = h.level().requires_(h.level().settings().hud);
  for (const char* line :
       {"label zoom2", "label cong", "child zoom1 stand", "child zoom2 sockets",
        "child game hud.mcContent.mcContainer.i1", "child game hud.mcContent.mcContainer.i6",
        "sound quor_drawer", "sound quor_itemcollect"})
    EXPECT_TRUE(has(lines, line)) << line;
}

// A level that names a view its package lacks, and plays a sound it lacks.
struct Misspelt : TestLevel {
  explicit Misspelt(LevelDevices d) : TestLevel(d) {
    closeUp("zoom9", backTo("main1"));
    scene("main1", [this] { playsound("quor_missing"); });
  }
};

TEST(Contract, AMissingLabelOrSoundIsNamed) {
  PackedRun h({}, [](LevelDevices d, SoundPanelFactory) { return std::make_unique<Misspelt>(d); });
  h.enter();
  h.clip().jumpTo("game");
  const auto problems = h.level().contractProblems();
  EXPECT_TRUE(has(problems, "the level clip has no label zoom9"));
  EXPECT_TRUE(has(problems, "the package has no sound quor_missing"));
}

TEST(Contract, AViewThatNamesAMissingClipFailsItsScript) {
  struct Broken : TestLevel {
    explicit Broken(LevelDevices d) : TestLevel(d) {
      scene("main2", [this] { clip("box2"); });
    }
  };
  PackedRun h({}, [](LevelDevices d, SoundPanelFactory) { return std::make_unique<Broken>(d); });
  h.enter();
  ASSERT_EQ(h.failures(), 0);
  h.clip().jumpTo("main2");
  ASSERT_EQ(h.failures(), 1);
  EXPECT_NE(h.failureTexts[0].find("box2"), std::string::npos);
}

TEST(ScrollBar, DraggingTheThumbScrollsTheBar) {
  PackedRun h;
  h.enter();
  h.play();
  Clip& container = h.at("hud.mcContent.mcContainer");
  const double height = container.height();
  const Point thumb = h.centre("hud._mcScrollbar.thumb");
  h.stage().pointerDown(thumb);
  h.stage().pointerMove({thumb.x, thumb.y + 500});  // to the far end of the track
  h.wait(100);
  h.stage().pointerUp({thumb.x, thumb.y + 500});
  h.wait(600);
  EXPECT_NEAR(container.y(), -std::floor(height - 800 + 0.5), 0.5);  // lower than 800: moves down
  EXPECT_EQ(h.label(), "main1");
}

}  // namespace
}  // namespace qv::fw::test
