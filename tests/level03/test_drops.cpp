// Items released where no rule takes them go back to their slots and change nothing: a coin or a
// torn piece on the vegetable tray, a tool on another tool's box, a vegetable on the door's lock.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level03::test {
namespace {

int flagsSet(GameMc3& level) {
  int n = 0;
  for (const fw::Flag* f : level.flagRegistry().all()) n += f->value() ? 1 : 0;
  return n;
}

TEST_F(NewGame, AnItemReleasedWhereNoRuleTakesItGoesBack) {
  struct Case {
    int kind;
    const char* view;
    const char* onto;
  };
  const Case cases[] = {{Coin1, "zoom5", "vegbox"},     {TornStrip, "zoom5", "vegbox"},
                        {Key, "zoom7", "wheel.w"},      {Hammer, "zoom12", "circlebox"},
                        {WoodKnob, "zoom21", "barrel"}, {Knife, "zoom22", "starstone"},
                        {Gourd, "zoom32", "coinbox"},   {Stick, "zoom8", "locker"}};
  const fw::Inventory& bar = l().inventory();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " on " + c.onto);
    l().inventory().putStartingItem(1, c.kind);
    farm.show(c.view);
    const int before = flagsSet(l());
    farm.use(c.kind, c.onto);
    farm.settle();
    EXPECT_EQ(bar.slotOf(c.kind), 1);
    EXPECT_EQ(flagsSet(l()), before);
    EXPECT_FALSE(l().inputLocked());
    EXPECT_EQ(farm.at(c.onto).frame(), 1);
    l().inventory().unplace(1);
  }
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
