// Socket sets whose sockets are not numbered from 1, whose box opens within the release, or whose
// box the set does not open at all (the sockets' own scripts do).
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2's stone also takes the Stone, in its third socket: a set of one whose socket is not i1.
struct TwoSockets : TestLevel {
  TwoSockets(LevelDevices d, SoundPanelFactory p, std::uint64_t delayMs, From opens)
      : TestLevel(d, std::move(p)) {
    drop(SocketDrop{.view = "zoom2",
                    .box = "sockets",
                    .socket = "i",
                    .firstSocket = 3,
                    .items = {Stone},
                    .hits = {stone_in},
                    .full = filled,
                    .delayMs = delayMs,
                    .opens = std::move(opens)});
  }
  QV_FLAG(stone_in);
  QV_FLAG(filled);
};

struct Case {
  const char* what;
  std::uint64_t delayMs;
  From opens;
  int boxAtRelease;  // the box's frame when the filling release returns
  int boxLater;      // and once it has had time to open
};

TEST(SocketSettings, ASocketNotNumberedOneAndTheBoxOpeningLaterNowOrNever) {
  const Case cases[] = {
      {"after its delay", 300, 2, 1, 3},
      {"within the release", 0, 2, 2, 3},
      {"not by the set", 0, {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackedRun h({}, [&c](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<TwoSockets>(d, std::move(p), c.delayMs, c.opens);
    });
    h.enter();
    h.play();
    auto& level = static_cast<TwoSockets&>(h.level());
    level.inventory().putStartingItem(1, Stone);
    level.goTo("zoom2");
    h.settle();
    h.use(1, "sockets");
    EXPECT_TRUE(level.stone_in);
    EXPECT_TRUE(level.filled);
    EXPECT_EQ(h.at("sockets.i1").frame(), 1);
    EXPECT_EQ(h.at("sockets.i3").frame(), 2);
    EXPECT_EQ(h.at("sockets").frame(), c.boxAtRelease);
    h.wait(400);  // past the delay and the box's play, before its end leads to the end screen
    EXPECT_EQ(h.at("sockets").frame(), c.boxLater);
    EXPECT_FALSE(level.socket_hit[1]);  // the first socket is the level's other set's
    EXPECT_EQ(h.failures(), 0);
  }
}

// A box may sound as it begins to open: not at the filling release, only once its delay is up.
TEST(SocketSettings, TheOpeningSoundComesWithTheOpening) {
  struct Sounding : TestLevel {
    Sounding(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
      drop(SocketDrop{.view = "zoom2",
                      .box = "sockets",
                      .firstSocket = 3,
                      .items = {Stone},
                      .hits = {stone_in},
                      .full = filled,
                      .delayMs = 300,
                      .opensSound = "quor_drawer"});
    }
    QV_FLAG(stone_in);
    QV_FLAG(filled);
  };
  PackedRun h(
      {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Sounding>(d, std::move(p)); });
  h.enter();
  h.play();
  h.level().inventory().putStartingItem(1, Stone);
  h.level().goTo("zoom2");
  h.settle();
  const int before = h.played("quor_drawer");
  h.use(1, "sockets");
  EXPECT_EQ(h.played("quor_drawer"), before);
  h.wait(400);
  EXPECT_EQ(h.played("quor_drawer"), before + 1);
  EXPECT_EQ(h.at("sockets").frame(), 3);
  EXPECT_EQ(h.failures(), 0);
}

TEST(SocketSettings, SocketsNumberedBelowOneFailTheDeclaration) {
  struct Bad : TestLevel {
    Bad(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
      drop(SocketDrop{
          .view = "zoom2", .box = "sockets", .firstSocket = 0, .items = {Stone}, .hits = {stone_hit}});
    }
  };
  EXPECT_THROW(PackedRun({}, [](LevelDevices d,
                                SoundPanelFactory p) { return std::make_unique<Bad>(d, std::move(p)); }),
               ScriptError);
}

}  // namespace
}  // namespace qv::fw::test
