// The drop that fills a socket set takes the items it names out of the bar with it, when held,
// and the bar closes up once behind them all.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2's first two sockets take the Box and the Stone; filling them uses up the Coin (and the
// Key, which the bar never holds here).
struct UsesUp : TestLevel {
  UsesUp(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    drop(SocketDrop{.view = "zoom2",
                    .box = "sockets",
                    .fits = {{Box}, {Stone}},
                    .items = {Stone, Box},
                    .hits = {box_in, stone_in},
                    .full = both_in,
                    .usesUp = {Key, Coin}});
  }
  QV_FLAG(box_in);
  QV_FLAG(stone_in);
  QV_FLAG(both_in);
};

// The Stone dropped with the Box's socket filled before or not: only the drop that fills the set
// takes the Coin, and the two slots it leaves with the Stone's close up at once.
TEST(UsesUp, TheDropThatFillsTheSetTakesTheHeldItemsOutAndTheBarClosesUp) {
  struct Case {
    bool boxIn;
    std::vector<int> after;
  };
  for (const Case& c : {Case{false, {Coin, Gem, Box, 0, 0, 0}}, Case{true, {Gem, Box, 0, 0, 0, 0}}}) {
    PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<UsesUp>(d, std::move(p));
    });
    h.enter();
    h.play();
    auto& l = static_cast<UsesUp&>(h.level());
    l.box_in = c.boxIn;
    Inventory& bar = h.level().inventory();
    int k = 1;
    for (int kind : {int(Coin), int(Gem), int(Stone), int(Box)}) bar.putStartingItem(k++, kind);
    h.level().goTo("zoom2");
    h.settle();
    h.use(3, "sockets");
    ASSERT_TRUE(l.stone_in);
    EXPECT_EQ(l.both_in.value(), c.boxIn);
    EXPECT_TRUE(h.at("sockets.i2").playing());
    std::vector<int> shown;
    for (int s = 1; s <= bar.count(); ++s) {
      shown.push_back(bar.placed(s) ? bar.kindIn(s) : 0);
      EXPECT_EQ(h.at(h.slotPath(s)).visible(), bar.placed(s)) << s;
      EXPECT_EQ(h.level().record().slot(s).has_value(), bar.placed(s)) << s;
    }
    EXPECT_EQ(shown, c.after) << "box in before: " << c.boxIn;
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
