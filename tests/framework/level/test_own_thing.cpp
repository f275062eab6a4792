// A thing of the level's own make: armed in its view, drawn in every other view that holds it,
// and its parts asked of the package wherever it stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom1's stand as a thing of the level's own: each call notes the view it ran in; main1, the
// close-up's back view, draws it on its last frame.
struct OwnStand : TestLevel {
  OwnStand(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    thing(in("zoom1"), "stand",
          {.parts = {"seat"},
           .shownParts = {"top"},
           .play = [this](Clip&) { played.push_back(currentlabel()); },
           .show =
               [this](Clip& c) {
                 shown.push_back(currentlabel());
                 c.jumpTo(c.totalFrames());
               }});
  }
  std::vector<std::string> played, shown;
};

TEST(OwnThing, ItIsPlayedInItsViewAndDrawnInTheOthersWithItsPartsAskedWhereItStands) {
  PackedRun h(
      {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<OwnStand>(d, std::move(p)); });
  h.enter();
  h.play();
  auto& l = static_cast<OwnStand&>(h.level());
  EXPECT_EQ(l.shown, std::vector<std::string>{"main1"});
  EXPECT_EQ(h.at("stand").frame(), h.at("stand").totalFrames());
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  EXPECT_EQ(l.played, std::vector<std::string>{"zoom1"});
  EXPECT_EQ(l.shown.size(), 1u);
  const auto lines = h.level().requires_("hud");
  for (const char* line :
       {"child zoom1 stand", "child zoom1 stand.seat", "child main1 stand", "child main1 stand.top"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  for (const char* line : {"child zoom1 stand.top", "child main1 stand.seat"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << line;
}

// A thing its view's frame does not hold fails that view's script, as a misspelt clip does.
TEST(OwnThing, OneThePackageLacksFailsItsView) {
  struct Missing : TestLevel {
    Missing(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
      thing(in("zoom1", {}, false), "lever", {});
    }
  };
  PackedRun h(
      {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Missing>(d, std::move(p)); },
      nullptr, false);
  h.enter();
  h.play();
  ASSERT_EQ(h.failures(), 0);
  h.tap("stand");
  ASSERT_EQ(h.failures(), 1);
  EXPECT_NE(h.failureTexts[0].find("lever"), std::string::npos);
}

// A staged lid the level scripts itself: its own view plays it, every copy shows its picture.
struct OwnLid : TestLevel {
  OwnLid(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    thing(in("zoom3"), "lid",
          {.play =
               [this](Clip& c) {
                 c.jumpTo(box_open ? 7 : 3);
                 ++played;
               },
           .show = [this](Clip& c) { c.jumpTo(box_open ? 7 : 5); }});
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
