// The way into the game screen and the ways between views that are not named after their view.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"
#include "platform/amf/codec.h"

namespace qv::level02::test {
namespace {

// The instructions' back button and the game entry each lead on 200 ms late; meanwhile the game
// screen shows with its bar working.
TEST(GameEntry, TheInstructionsAndTheGameFrameEachLastTwoHundredMilliseconds) {
  Cove cove;
  cove.run().enter();
  cove.tap("btnPlay");
  cove.settle();
  ASSERT_EQ(cove.label(), "inst");
  cove.tap("backbtn");
  cove.wait(150);
  EXPECT_EQ(cove.label(), "inst");
  cove.tap("backbtn");  // the listener went with the first press
  cove.wait(100);
  EXPECT_EQ(cove.label(), "game");
  cove.wait(90);  // 340 ms after the press
  EXPECT_EQ(cove.label(), "game");
  cove.wait(100);
  EXPECT_EQ(cove.label(), "main1");
  EXPECT_EQ(cove.failures(), 0);
}

// A view item pressed on the game frame opens its inner view, which the entry's late jump then
// leaves alone; closing it shows the view the entry was on its way to, with one play clock.
TEST(GameEntry, AnInnerViewOpenedOnTheGameFrameIsKeptAndClosesOntoTheSavedView) {
  Cove cove(savedGame(
      {{"saved", "saved"}, {"labelname", "zoom3"}, {"hook_taken1", true}, {"inven1", slotEntry(Anchor2)}}));
  cove.run().enter();
  cove.tap("btnContinue");
  cove.wait(50);
  ASSERT_EQ(cove.label(), "game");
  cove.pressItem(Anchor2);
  cove.wait(20);
  ASSERT_EQ(cove.label(), "iner1");
  cove.wait(1000);
  EXPECT_EQ(cove.label(), "iner1");
  cove.tap("closeBtn");
  cove.settle();
  EXPECT_EQ(cove.label(), "zoom3");
  const int before = cove.level().timeCount();
  cove.wait(3000);
  EXPECT_EQ(cove.level().timeCount(), before + 3) << "one play clock";
  EXPECT_EQ(cove.failures(), 0);
}

// The doors that are not named after their room, each with the arrow sound once.
TEST_F(NewGame, TheDoorsNotNamedAfterTheirRoomLeadThere) {
  struct Door {
    const char* from;
    const char* link;
    const char* to;
  };
  l().puzzlesolved[1] = true;   // the boathouse door open: the steps lead straight in
  l().puzzlesolved[50] = true;  // the letter put away: while it is up, it takes every tap on the shore
  for (const Door& d : {Door{"main1", "bmain3", "main3"}, Door{"main3", "bmain1", "main1"},
                        Door{"main5", "zoom21A", "zoom22"}}) {
    SCOPED_TRACE(d.link);
    cove.show("zoom31");  // away first: only an arrival runs the room's handler, which places its links
    cove.show(d.from);
    const int arrows = cove.played("quor_arrowsnd");
    cove.tap(d.link);
    cove.settle();
    EXPECT_EQ(cove.label(), d.to);
    EXPECT_EQ(cove.played("quor_arrowsnd"), arrows + 1);
  }
}

// A save naming the close-up that no arrow leaves resumes in its room.
TEST(GameEntry, ASaveInTheCloseUpWithoutAWayBackResumesInTheBoathouse) {
  Cove cove(savedGame({{"saved", "saved"}, {"labelname", "zoom15"}}));
  cove.run().enter();
  cove.run().cont();
  EXPECT_EQ(cove.label(), "main3");
}

}  // namespace
}  // namespace qv::level02::test
