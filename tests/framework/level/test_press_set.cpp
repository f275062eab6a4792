// Buttons that must all be pressed in one visit, in any order, each press saved in its own flag.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom1's plate of three buttons is a press set that leads on to main2.
struct Plate : TestLevel {
  Plate(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    puzzle(in("zoom1", {}, false), "order",
           {.solved = order_solved, .arm = [this](Clip& plate) {
              pressSet(
                  plate,
                  {.buttons = "b", .pressed = members(pressed), .completed = completed, .leadsTo = "main2"});
            }});
  }
  QV_FLAGS(pressed, 3);
  QV_FLAG(completed);
};

struct PlateRun : PackedRun {
  PlateRun()
      : PackedRun({}, [](LevelDevices d, SoundPanelFactory p) {
          return std::make_unique<Plate>(d, std::move(p));
        }) {
    enter();
    play();
    tap("stand");
  }
  Plate& plate() { return static_cast<Plate&>(level()); }
  void again() {
    tap("main1");
    tap("stand");
  }
};

TEST(PressSet, EveryButtonInOneVisitInAnyOrderLeadsOn) {
  PlateRun h;
  ASSERT_EQ(h.label(), "zoom1");
  for (int k : {3, 1, 3}) {  // a button pressed again counts once
    h.tap("order.b" + std::to_string(k));
    EXPECT_EQ(h.at("order.b" + std::to_string(k)).frame(), 2);
  }
  EXPECT_EQ(h.plate().pressed.values(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(h.level().record().flag("pressed3"));
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.label(), "zoom1");
  h.tap("order.b2");
  EXPECT_EQ(h.label(), "main2");
  EXPECT_FALSE(h.plate().completed);  // a press leads on; only an arrival marks the set done
  EXPECT_EQ(h.played("quor_click"), 0);
  EXPECT_EQ(h.failures(), 0);
}

TEST(PressSet, AnArrivalClearsAnIncompleteSetAndLeadsOnOnceFromACompleteOne) {
  PlateRun h;
  h.tap("order.b1");
  h.tap("order.b2");
  h.again();
  EXPECT_EQ(h.plate().pressed.values(),
            (std::vector<bool>{false, false, false}));  // an earlier visit's presses
  EXPECT_FALSE(h.level().record().flag("pressed1"));
  EXPECT_EQ(h.at("order.b1").frame(), 1);
  h.tap("order.b3");
  EXPECT_TRUE(h.plate().pressed[3]);

  // A save that holds the whole set: the first arrival marks it done and leads on at once.
  for (int k = 1; k <= 3; ++k) h.plate().pressed[k] = true;
  h.again();
  EXPECT_EQ(h.label(), "main2");
  EXPECT_TRUE(h.plate().completed);
  h.level().goTo("zoom1");  // once done, a later arrival asks for the presses again
  h.settle();
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.plate().pressed.values(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
