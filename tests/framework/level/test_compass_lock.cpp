// A lock whose dials are compasses: every frame is a position (the last goes on to the first),
// and a dial may be right on several of them.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// The drawer's dials have 7 frames: as compasses they show 1 to 7.
struct CompassCase {
  const char* what;
  puzzles::Answer answer;
  std::vector<int> turns;  // the dial turned by each tap, in order
  int opensAt;             // the tap (from 1) that opens it, 0 for none
};

TEST(CompassLock, EveryFrameIsAPositionAndAnyRightValueCounts) {
  const CompassCase cases[] = {
      {"the last frame is a position", {7, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 6},
      {"the last frame goes on to the first", {1, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 2}, 8},
      {"either of two values", {{6, 3}, 1, 1, 1}, {1, 1}, 2},
      {"the second of two values", {{4, 2}, {3, 1}, 1, 1}, {2, 2, 1}, 3},
  };
  for (const CompassCase& c : cases) {
    SCOPED_TRACE(c.what);
    PackedRun h;
    h.enter();
    h.play();
    Flag solved(h.level().flagRegistry(), "compass_open");
    h.level().openLock(h.at("drawer1"), {.dials = "a",
                                         .answer = c.answer,
                                         .solved = solved,
                                         .sound = "",
                                         .dialSound = "",
                                         .faces = puzzles::Faces::All});
    int opened = 0;
    for (std::size_t k = 0; k < c.turns.size(); ++k) {
      h.tap("drawer1.a" + std::to_string(c.turns[k]));
      if (solved && !opened) opened = static_cast<int>(k) + 1;
    }
    EXPECT_EQ(opened, c.opensAt);
    EXPECT_EQ(h.played("quor_click"), 0);  // silent turns
    EXPECT_EQ(h.played("quor_drawer"), 0);
    EXPECT_EQ(h.failures(), 0);
  }
}

TEST(CompassLock, AValueOnlyACompassShowsFailsOnAPlainDialAndAnOpenLockStandsOnItsFirstRightValue) {
  PackedRun h;
  h.enter();
  h.play();
  Flag solved(h.level().flagRegistry(), "compass_open");
  EXPECT_THROW(
      h.level().openLock(h.at("drawer1"), {.dials = "a", .answer = {{3, 7}, 1, 1, 1}, .solved = solved}),
      ScriptError);
  const Lock lock{
      .dials = "a", .answer = {{5, 2}, 1, 1, {4, 1}}, .solved = solved, .faces = puzzles::Faces::All};
  stillDials(h.at("drawer1"), lock, true);
  EXPECT_EQ(h.at("drawer1.a1").frame(), 5);
  EXPECT_EQ(h.at("drawer1.a4").frame(), 4);
}

}  // namespace
}  // namespace qv::fw::test
