// A box whose sockets settle and open it themselves (zoom3's stone, sockets e2 and e3): a drop only
// plays its socket; the socket's own wrap rests the box or opens it, and every arrival shows it as
// it was left, in its own view and in main2's copy.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct Settling : TestLevel {
  Settling(LevelDevices d, SoundPanelFactory p)
      : TestLevel(d, std::move(p), [](LevelSettings& s) { s.dropLocksLast = true; }) {
    socketBox(in("zoom3"), "settle",
              {.socket = "e",
               .firstSocket = 2,
               .hits = {key_in, gem_in},
               .resting = "x",
               .open = "y",
               .opened = [this](Clip&) { ++opened; }});
    drop(SocketDrop{.view = "zoom3",
                    .box = "settle",
                    .socket = "e",
                    .firstSocket = 2,
                    .fits = {{Key}, {Gem}},
                    .items = {Key, Gem},
                    .hits = {key_in, gem_in},
                    .opens = {}});
  }
  QV_FLAG(key_in);
  QV_FLAG(gem_in);
  int opened = 0;
};

struct SocketBoxes : ::testing::Test {
  PackedRun h{
      {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Settling>(d, std::move(p)); }};
  Settling& level() { return static_cast<Settling&>(h.level()); }
  void SetUp() override {
    h.enter();
    h.play();
    level().inventory().putStartingItem(1, Key);
    level().inventory().putStartingItem(2, Gem);
    arrive();
  }
  void arrive() {
    level().goTo("main2");
    h.settle();
    level().goTo("zoom3");
    h.settle();
  }
  Clip& box() { return h.at("settle"); }
  int socket(int k) { return h.at("settle.e" + std::to_string(k)).frame(); }
};

TEST_F(SocketBoxes, AFilledSocketRestsTheBoxAndShowsFullAtEveryArrival) {
  h.use(1, "settle");
  EXPECT_TRUE(level().key_in);
  EXPECT_TRUE(h.at("settle.e2").playing());
  EXPECT_TRUE(level().inputLocked());  // on once the socket plays, until its wrap rests the box
  h.wait(500);
  EXPECT_EQ(socket(2), 3);  // its first frame put it back on its last
  EXPECT_FALSE(h.at("settle.e2").playing());
  EXPECT_EQ(socket(3), 1);
  EXPECT_EQ(box().label(), "x");
  EXPECT_FALSE(box().playing());
  EXPECT_FALSE(level().inputLocked());
  arrive();
  EXPECT_EQ(socket(2), 3);
  EXPECT_EQ(socket(3), 1);
  EXPECT_EQ(box().label(), "x");
  EXPECT_EQ(level().opened, 0);
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(SocketBoxes, TheLastSocketsOwnWrapOpensTheBoxAndItStaysOpen) {
  h.use(2, "settle");  // the Gem, into e3
  h.wait(500);
  h.use(1, "settle");
  EXPECT_EQ(box().label(), "x");  // the set does not open it: the socket has yet to wrap
  h.wait(500);
  EXPECT_EQ(box().label(), "y");
  EXPECT_FALSE(box().playing());
  EXPECT_EQ(level().opened, 1);
  EXPECT_FALSE(level().inputLocked());
  arrive();
  EXPECT_EQ(box().label(), "y");
  EXPECT_EQ(level().opened, 2);
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(SocketBoxes, TheRoomsCopyShowsTheFilledSocketsThenTheOpenBox) {
  auto copy = [&] {
    level().goTo("main1");
    h.settle();
    level().goTo("main2");
    h.settle();
    return std::vector<int>{box().frame(), socket(2), socket(3)};
  };
  EXPECT_EQ(copy(), (std::vector<int>{1, 1, 1}));
  level().goTo("zoom3");
  h.settle();
  h.use(1, "settle");
  h.wait(500);
  EXPECT_EQ(copy(), (std::vector<int>{1, 3, 1}));
  EXPECT_FALSE(h.at("settle.e2").playing());
  level().gem_in = true;
  EXPECT_EQ(copy(), (std::vector<int>{3, 3, 3}));
  EXPECT_FALSE(box().playing());
  EXPECT_EQ(level().opened, 0);  // a copy runs none of the box's scripts
  EXPECT_FALSE(level().inputLocked());
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(SocketBoxes, ASocketThatCouldNotRunOnFailsTheBinding) {
  // The press plate's buttons have two frames: as sockets played from 2, they would never wrap.
  level().goTo("zoom1");
  h.settle();
  EXPECT_THROW(level().socketBox(h.at("order"), {.socket = "b", .hits = {level().key_in}, .open = 3}),
               ScriptError);
  EXPECT_THROW(level().socketBox(box(), {.socket = "e", .firstSocket = 2, .hits = {level().key_in}}),
               ScriptError);  // no open stage
}

}  // namespace
}  // namespace qv::fw::test
