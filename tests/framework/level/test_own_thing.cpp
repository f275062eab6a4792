// A thing of the level's own scripts, declared once: played in its view, pictured in its copies.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct OwnLid : TestLevel {
  OwnLid(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    ownThing(in("zoom3"), "lid",
             {.play =
                  [this](Clip& c) {
                    c.jumpTo(box_open ? 7 : 3);
                    ++played;
                  },
              .picture = [this](Clip& c) { c.jumpTo(box_open ? 7 : 5); }});
  }
  int played = 0;
};

TEST(OwnThing, ItsOwnViewPlaysItAndEveryCopyShowsItsPicture) {
  PackedRun h({},
              [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<OwnLid>(d, std::move(p)); });
  h.enter();
  h.play();
  auto& level = static_cast<OwnLid&>(h.level());
  level.goTo("main2");
  h.settle();
  EXPECT_EQ(h.at("lid").frame(), 5);
  EXPECT_EQ(level.played, 0);
  level.goTo("zoom3");
  h.settle();
  EXPECT_EQ(h.at("lid").frame(), 3);
  EXPECT_EQ(level.played, 1);
  level.box_open = true;
  level.goTo("main2");
  h.settle();
  EXPECT_EQ(h.at("lid").frame(), 7);
  EXPECT_EQ(level.played, 1);
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
