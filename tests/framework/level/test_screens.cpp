// The screens every level passes: start, instructions, the game entry, the clock and pause.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

TEST(StartScreen, ANewRunOffersPlayOnlyAndPlayLeadsToTheFirstScene) {
  PackedRun h;
  h.enter();
  EXPECT_EQ(h.label(), "start");
  EXPECT_FALSE(h.at("btnContinue").visible());
  h.play();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.props().sount);
  EXPECT_EQ(h.level().record().labelname(""), "main1");
  EXPECT_TRUE(h.level().record().saved());
  EXPECT_EQ(h.at("hud.timeText").text(), "0:0");
  // A new game writes every slot entry as an empty list.
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(h.level().record().data().at("inven" + std::to_string(k)), amf::Value(amf::Array{}));
  EXPECT_EQ(h.panelInits, 0);
  EXPECT_TRUE(h.level().soundmc());
  EXPECT_TRUE(h.level().soundSettings().effctsound);
}

TEST(StartScreen, APressBeforeTheButtonHasPlayedDoesNothing) {
  PackedRun h;
  h.enter();
  h.clip().jumpTo("inst");
  h.tap("backbtn");  // the back button has not reached its last frame yet
  EXPECT_EQ(h.label(), "inst");
  h.settle();
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "main1");
}

TEST(Clock, CountsSecondsAndShowsThemPadded) {
  PackedRun h;
  h.enter();
  h.play();
  h.wait(1000);
  EXPECT_EQ(h.at("hud.timeText").text(), "00:01");
  h.wait(59000);
  EXPECT_EQ(h.at("hud.timeText").text(), "01:00");
  EXPECT_EQ(h.level().timeCount(), 60);
  EXPECT_EQ(h.level().record().timeCount(), 60);
  EXPECT_EQ(h.shell().ticks, 60);
}

TEST(Clock, APauseLosesItsTicksAndResumeRestartsTheLoop) {
  PackedRun h;
  h.enter();
  h.play();
  h.wait(1000);
  const int stops = h.sound().stops;
  h.tap("hud.pausebut");
  EXPECT_EQ(h.at("hud.pauseMc").frame(), 2);
  EXPECT_TRUE(h.level().pausevar());
  h.wait(2000);
  EXPECT_EQ(h.level().timeCount(), 1);
  EXPECT_GT(h.sound().stops, stops);
  h.tap("hud.pauseMc.MC");
  EXPECT_EQ(h.at("hud.pauseMc").frame(), 1);
  EXPECT_FALSE(h.level().pausevar());
  EXPECT_EQ(h.panelInits, 1);
  h.wait(1000);
  EXPECT_EQ(h.level().timeCount(), 2);
}

TEST(Clock, EveryGameEntryRunsOneClockAndStartsCounting) {
  PackedRun h;
  h.enter();
  h.play();
  // Paused, then the level is left and entered again. The pause screen covers Home, so the shell
  // takes the level off as it does when the app leaves it.
  h.tap("hud.pausebut");
  h.shell().rootcallfunction();
  EXPECT_EQ(h.shell().left, 1);
  h.reenter();
  EXPECT_TRUE(h.at("btnContinue").visible());
  h.cont();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(h.level().pausevar());
  EXPECT_EQ(h.at("hud.pauseMc").frame(), 1);
  const int before = h.level().timeCount();
  h.wait(3000);
  EXPECT_EQ(h.level().timeCount(), before + 3);  // one clock, counting
  // A second game entry without leaving (the game label reached again) replaces the clock.
  h.clip().jumpTo("game");
  h.settle();
  const int now = h.level().timeCount();
  h.wait(2000);
  EXPECT_EQ(h.level().timeCount(), now + 2);
}

TEST(HeadsUpDisplay, HomeRateWalkthroughAndSoundPanel) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("hud.rateMc1");
  EXPECT_EQ(h.shell().rates, 1);
  h.tap("hud.WalkThroughMc");
  EXPECT_EQ(h.shell().walkthroughs, std::vector<int>{99});
  EXPECT_FALSE(h.at("hud._soundmc").visible());
  h.tap("hud.btnMute");
  EXPECT_TRUE(h.at("hud._soundmc").visible());
  h.tap("hud.Home_btn");
  EXPECT_TRUE(h.props().removegame);
  EXPECT_EQ(h.shell().left, 1);
  EXPECT_EQ(h.storage().writes, 0);  // Home never writes the file
}

TEST(SaveRecord, ContinueRestoresTheViewTheClockFlagsAndSlots) {
  qv::testing::MemoryStorage saved;
  {
    PackedRun first;
    first.enter();
    first.play();
    first.level().drawer_open = true;
    first.level().record().setSlot(1, SlotEntry{Key, "i2"});
    first.level().record().setSlot(2, SlotEntry{Key, "i2"});   // the same kind twice: one is kept
    first.level().record().setSlot(3, SlotEntry{Coin, "i4"});  // a name that is not the kind's
    first.level().record().setSlot(4, SlotEntry{40, "i40"});   // a kind the slot cannot show
    first.level().record().setSlot(5, SlotEntry{Gem, "i4"});
    first.tap("stand");
    first.wait(4000);
    first.level().saveData();
    saved = first.storage();
  }
  PackedRun h(saved);
  h.enter();
  EXPECT_TRUE(h.at("btnContinue").visible());
  EXPECT_TRUE(h.level().drawer_open);
  EXPECT_EQ(h.level().timeCount(), 4);
  h.cont();
  EXPECT_EQ(h.label(), "zoom1");
  Inventory& bar = h.level().inventory();
  EXPECT_TRUE(bar.placed(1));
  EXPECT_EQ(bar.kindIn(1), Key);
  EXPECT_FALSE(bar.placed(2));
  EXPECT_FALSE(bar.placed(3));
  EXPECT_FALSE(bar.placed(4));
  EXPECT_TRUE(bar.placed(5));
  EXPECT_EQ(bar.strName(5), "i4");
}

TEST(SaveRecord, ASavedViewThatIsNoSceneOrCloseUpResumesOnTheFirstScene) {
  qv::testing::MemoryStorage saved;
  {
    PackedRun first;
    first.enter();
    first.play();
    first.level().record().setLabelname("iner1");
    first.level().saveData();
    saved = first.storage();
  }
  PackedRun h(saved);
  h.enter();
  h.cont();
  EXPECT_EQ(h.label(), "main1");
}

}  // namespace
}  // namespace qv::fw::test
