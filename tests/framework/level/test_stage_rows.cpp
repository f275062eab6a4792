// A stage row reached by a play from a label: the run is checked from after that label, so the
// label a play starts on is passed, not met (zoom3's lid: "a" 1, "s" 3, "t" 5, "d" 7).
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

TEST(StageRows, APlayFromALabelMustRunIntoItsStage) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().goTo("zoom3");
  h.settle();
  struct Case {
    const char* what;
    std::vector<StageStep> steps;
    bool fails;
  };
  const Case cases[] = {
      {"from s the lid runs into t", {{"a"}, {"t", {}, {}, 0, "s"}, {"d", {}, {}, 0, "t"}}, false},
      {"from frame 3 it stops on s itself", {{"a"}, {"t", {}, {}, 0, 3}, {"d"}}, true},
      {"from a it meets s first", {{"a"}, {"t", {}, {}, 0, "a"}, {"d"}}, true},
      {"from a label it lacks", {{"a"}, {"t", {}, {}, 0, "q"}, {"d"}}, true},
      {"from d there is no label after", {{"a"}, {"t"}, {"d", {}, {}, 0, "d"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fails)
      EXPECT_THROW(h.level().stages(h.at("lid"), c.steps), ScriptError);
    else
      EXPECT_NO_THROW(h.level().stages(h.at("lid"), c.steps));
  }
}

// The lid declared once: played in zoom3, its copy in main2 standing on the first stage still waiting.
struct Lid : TestLevel {
  Lid(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    stages(in("zoom3"), "lid", {{"a", first}, {"t", second, {}, 0, "s"}, {"d"}},
           {.shows = [this](Clip&, const std::string& stage) { shown = stage; }});
  }
  QV_FLAG(first);
  QV_FLAG(second);
  std::string shown;
};

TEST(StageRows, ACopyStandsOnTheFirstStageStillWaiting) {
  PackedRun h({}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Lid>(d, std::move(p)); });
  h.enter();
  h.play();
  auto& level = static_cast<Lid&>(h.level());
  struct Case {
    bool first, second;
    const char* stage;
    int frame;
  };
  const Case cases[] = {
      {false, false, "a", 1}, {true, false, "t", 5}, {false, true, "a", 1}, {true, true, "d", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    level.first = c.first;
    level.second = c.second;
    level.goTo("main1");
    h.settle();
    level.goTo("main2");
    h.settle();
    EXPECT_EQ(h.at("lid").frame(), c.frame);
    EXPECT_FALSE(h.at("lid").playing());
    EXPECT_EQ(level.shown, c.stage);
    level.goTo("zoom3");  // and its own view runs on to the same stage
    h.settle();
    EXPECT_EQ(h.at("lid").label(), c.stage);
  }
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
