// A tap box that plays from a frame or label of its own choosing (a stone that opens from "s").
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

TEST(TapBoxFrom, TheTapPlaysTheBoxFromWhereItSays) {
  struct Case {
    const char* what;
    From from;
    int frame;  // right after the tap
  };
  const Case cases[] = {{"the default, its label s1", {}, 2}, {"a frame of its own", 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct FromBox : TestLevel {
      FromBox(LevelDevices d, SoundPanelFactory p, From from) : TestLevel(d, std::move(p)) {
        TapBox box{.opened = box_open, .prizes = {reward("oc", Box, box_taken)}};
        if (!from.empty()) box.from = from;
        tapBox(in("main2"), "box1", box);
      }
    };
    PackedRun h({}, [&c](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<FromBox>(d, std::move(p), c.from);
    });
    h.enter();
    h.play();
    h.level().goTo("main2");
    h.settle();
    h.tap("box1.hit");
    EXPECT_TRUE(h.level().box_open);
    EXPECT_EQ(h.at("box1").frame(), c.frame);
    h.settle();
    EXPECT_EQ(h.at("box1").frame(), 6);  // it plays on to its end and offers its prize
    EXPECT_TRUE(h.at("box1.oc").visible());
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
