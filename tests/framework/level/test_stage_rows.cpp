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

}  // namespace
}  // namespace qv::fw::test
