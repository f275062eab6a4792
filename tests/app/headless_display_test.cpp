#include "platform/device/headless_display.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HeadlessDisplay, TheClockJumpsOnlyWhenAWaitFindsNothing) {
  HeadlessDisplay d;
  EXPECT_EQ(d.now(), 0u);
  EXPECT_TRUE(d.wait(250).empty());
  EXPECT_EQ(d.now(), 250u);
  d.inject({DeviceEvent::Kind::Press, {10, 20}});
  d.inject({DeviceEvent::Kind::Release, {10, 20}});
  const auto events = d.wait(1000);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, DeviceEvent::Kind::Press);
  EXPECT_EQ(events[1].stage, (Point{10, 20}));
  EXPECT_EQ(d.now(), 250u);  // input ends a wait at once
  EXPECT_TRUE(d.wait(0).empty());
  EXPECT_EQ(d.now(), 250u);
  d.advanceTo(100);  // never backwards
  EXPECT_EQ(d.now(), 250u);
  d.advanceTo(400);
  EXPECT_EQ(d.now(), 400u);
}

TEST(HeadlessDisplay, AWaitWithoutEndAndWithoutInputStalls) {
  HeadlessDisplay d;
  EXPECT_TRUE(d.wait(-1).empty());
  EXPECT_TRUE(d.stalled());
  EXPECT_EQ(d.now(), 0u);
  d.inject({DeviceEvent::Kind::Deactivate, {}});
  EXPECT_EQ(d.wait(-1).size(), 1u);
  EXPECT_FALSE(d.stalled());
}

TEST(HeadlessDisplay, KeepsAndPassesOnWhatIsDrawn) {
  HeadlessDisplay d;
  int seen = 0;
  d.onDraw([&](const DrawList& list) { seen += static_cast<int>(list.size()); });
  DrawItem item;
  item.picture = "a.webp";
  d.draw({item, item});
  d.draw({item});
  EXPECT_EQ(d.framesDrawn(), 2);
  EXPECT_EQ(seen, 3);
  ASSERT_EQ(d.lastDrawn().size(), 1u);
  EXPECT_EQ(d.lastDrawn()[0].picture, "a.webp");
}

}  // namespace
}  // namespace qv
