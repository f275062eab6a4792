// The test level on its packed package: every view holds what the level names, and the level can
// be played from the start screen to the end screen by taps and drags alone (the same road as
// testlevel/walkthrough.txt).
#include <gtest/gtest.h>

#include <set>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// Taps a dial until it shows `frame`, as the walkthrough's `turn` does.
void turn(PackedRun& h, std::string_view dial, int frame) {
  for (int taps = 0; taps < 8 && h.at(dial).frame() != frame; ++taps) h.tap(dial);
  ASSERT_EQ(h.at(dial).frame(), frame) << dial;
}

// The slot holding `kind`, as the walkthrough's `use` finds it.
int slotOf(PackedRun& h, int kind) {
  return h.level().inventory().slotOf(kind);
}

TEST(TestLevelPackage, EveryViewHoldsWhatTheLevelNames) {
  PackedRun h;
  h.enter();
  h.play();
  for (const char* view : {"main1", "zoom1", "main2", "zoom2", "iner1", "main1"}) {
    h.level().goTo(view);
    h.settle();
    EXPECT_EQ(h.label(), view);
  }
  EXPECT_EQ(h.failures(), 0);
  EXPECT_TRUE(h.level().contractProblems().empty());
}

// The list the packer checks the package against is the rules' own: beside the screens and the
// heads-up display, every view's back arrow or close button and every part a thing reaches, in
// its own view and in the views that show a copy of it.
TEST(TestLevelPackage, ItsNeedsComeFromTheDeclarations) {
  PackedRun h;
  const auto needs = h.level().requires_(h.level().settings().hud);
  const std::set<std::string> listed(needs.begin(), needs.end());
  for (const char* line :
       {"label zoom2", "child zoom1 main1", "child iner1 closeBtn", "child main1 drawer1.a4",
        "child main1 drawer1.oc", "child main2 box1.hit", "child zoom1 order.oc", "child iner1 gem",
        "child game hud.mcContent.mcContainer.i6", "sound quor_drawer"})
    EXPECT_TRUE(listed.contains(line)) << line;
  EXPECT_FALSE(listed.contains("child main1 main1")) << "a scene has no back arrow";
}

TEST(TestLevelPackage, CanBePlayedToTheEndScreen) {
  PackedRun h;
  h.enter();
  h.play();
  ASSERT_EQ(h.label(), "main1");
  h.tap("psymbol1");
  h.wait(kFlight);
  turn(h, "drawer1.a1", 2);
  turn(h, "drawer1.a2", 3);
  h.settle();
  ASSERT_TRUE(h.level().drawer_open);
  h.tap("drawer1.oc");
  h.wait(kFlight);
  h.tap("zoom1");
  ASSERT_EQ(h.label(), "zoom1");
  for (const char* b : {"order.b1", "order.b3", "order.b2"}) h.tap(b);
  h.settle();
  h.tap("order.oc");
  h.wait(kFlight);
  h.use(slotOf(h, Stone), "stand");
  h.settle();
  ASSERT_TRUE(h.level().stone_hit);
  h.tap("main1");  // the close-up's back arrow
  h.tap("shit1");
  ASSERT_EQ(h.label(), "main2");
  h.tap("box1.hit");
  h.settle();
  h.tap("box1.oc");
  h.wait(kFlight);
  h.tap("hud.mcContent.mcContainer.i" + std::to_string(slotOf(h, Box)));
  ASSERT_EQ(h.label(), "iner1");
  h.tap("gem");
  h.wait(kFlight);
  h.tap("closeBtn");
  ASSERT_EQ(h.label(), "main2");
  EXPECT_FALSE(h.level().holds(Box));
  h.tap("zoom2");
  ASSERT_EQ(h.label(), "zoom2");
  for (int kind : {Key, Gem, Coin}) {
    h.use(slotOf(h, kind), "sockets");
    h.settle();
  }
  EXPECT_EQ(h.label(), "cong");
  EXPECT_EQ(h.failures(), 0);
  EXPECT_NE(h.at("score").text(), "Infinity");
}

// Level 99 has no sound panel of its own: the sound button must not show a skin that nothing
// could close again.
TEST(TestLevelPackage, WithoutASoundPanelTheSoundButtonShowsNoSkin) {
  PackedRun h(qv::testing::MemoryStorage{},
              [](LevelDevices d, SoundPanelFactory) { return std::make_unique<TestLevel>(d); });
  h.enter();
  h.play();
  ASSERT_EQ(h.level().soundmc(), nullptr);
  h.tap("hud.btnMute");
  EXPECT_FALSE(h.at("hud._soundmc").visible());
  h.tap("psymbol1");  // the game goes on under it
  h.wait(kFlight);
  EXPECT_TRUE(h.level().stone_taken);
  EXPECT_EQ(h.failures(), 0);
}

// The package's dials play their faces unless stopped: an open lock shows its answer, standing,
// when its view is entered again and after Continue.
TEST(TestLevelPackage, AnOpenLocksDialsStandStillOnItsAnswer) {
  const int answer[] = {2, 3, 1, 1};
  auto expectStill = [&](PackedRun& h) {
    h.wait(1000);
    for (int d = 1; d <= 4; ++d) {
      const std::string dial = "drawer1.a" + std::to_string(d);
      EXPECT_EQ(h.at(dial).frame(), answer[d - 1]) << dial;
      EXPECT_FALSE(h.at(dial).playing()) << dial;
    }
  };
  qv::testing::MemoryStorage saved;
  {
    PackedRun h;
    h.enter();
    h.play();
    turn(h, "drawer1.a1", 2);
    turn(h, "drawer1.a2", 3);
    h.settle();
    ASSERT_TRUE(h.level().drawer_open);
    h.tap("shit1");
    ASSERT_EQ(h.label(), "main2");
    h.level().goTo("main1");
    expectStill(h);
    h.level().saveData();
    saved = h.storage();
  }
  PackedRun h(saved);
  h.enter();
  h.cont();
  ASSERT_EQ(h.label(), "main1");
  expectStill(h);
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
