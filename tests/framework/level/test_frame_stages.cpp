// A staged clip whose stages are frames, not labels: an arrival runs on to the first frame still
// waiting, and a package with too few frames fails the script.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2's socket stone (three frames, unlabelled) in three stages: frames 1, 2 and its last.
struct FrameStages : TestLevel {
  FrameStages(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    closeUp("zoom2", backTo("main2"), [this] {
      Clip& stone = clip("sockets");
      expectFrames(stone, 3, 3);
      stages(stone, {{"", first, [this](Clip&) { ++waits[0]; }, 1},
                     {"", second, [this](Clip&) { ++waits[1]; }, 2},
                     {"", {}, [this](Clip&) { ++waits[2]; }, stone.totalFrames()}});
    });
  }
  QV_FLAG(first);
  QV_FLAG(second);
  int waits[3] = {0, 0, 0};
};

TEST(Stages, FramesServeAsStagesWhenTheClipHasNoLabels) {
  struct Case {
    bool first, second;
    int frame;    // where the arrival leaves the clip
    int waiting;  // the stage whose wait ran
  };
  for (const Case& c :
       {Case{false, false, 1, 0}, {true, false, 2, 1}, {false, true, 1, 0}, {true, true, 3, 2}}) {
    SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
    PackedRun h({}, [](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<FrameStages>(d, std::move(p));
    });
    auto& level = static_cast<FrameStages&>(h.level());
    h.enter();
    h.play();
    level.first = c.first;
    level.second = c.second;
    h.level().enablefalse();  // as the drop that did the last action leaves it
    h.level().goTo("zoom2");
    h.wait(100);
    EXPECT_EQ(h.at("sockets").frame(), c.frame);
    EXPECT_FALSE(h.at("sockets").playing());
    EXPECT_FALSE(h.level().inputLocked());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(level.waits[k], k == c.waiting ? 1 : 0) << k;
    EXPECT_EQ(h.failures(), 0);
  }
}

TEST(Stages, AClipOfTheWrongLengthOrAStageOfNeitherLabelNorFrameFails) {
  PackedRun h;
  h.enter();
  h.play();
  Clip& stand = h.at("stand");  // three frames
  EXPECT_THROW(h.level().expectFrames(stand, 4), ScriptError);
  EXPECT_THROW(h.level().expectFrames(stand, 1, 2), ScriptError);
  EXPECT_NO_THROW(h.level().expectFrames(stand, 3, 3));
  EXPECT_THROW(h.level().stages(stand, {{"", {}, {}, 0}}), ScriptError);
  EXPECT_THROW(h.level().stages(stand, {{"", {}, {}, 4}}), ScriptError);  // a frame it lacks
}

}  // namespace
}  // namespace qv::fw::test
