// The order in which scripts run: parents first, siblings bottom first, one tick at a time, and
// scripts bound to the frame a clip already stands on.
#include "fixture.h"

namespace qv::test {
namespace {

class ScriptOrder : public RuntimeTest {};

TEST_F(ScriptOrder, ParentFirstThenNewChildrenBottomFirstDepthFirst) {
  Symbol& view = symbol("view", 2);
  place(view, "a", "part", 2, 2);
  place(view, "b", "part", 2, 2);
  place(view, "c", "part", 2, 2);
  Symbol& part = symbol("part");
  place(part, "inner", "leaf", 1, 1);
  symbol("leaf");
  ClipPtr clip = show("view");
  clip->stop();
  clip->setFrameScript(1, [&] {
    log.push_back("view");
    // Bound in reverse order: the run order must still be the depth order.
    for (const char* name : {"c", "b", "a"}) clip->at(name).setFrameScript(0, note(name));
    clip->at("a.inner").setFrameScript(0, note("a.inner"));
  });
  clip->jumpTo(2);
  EXPECT_EQ(log, (std::vector<std::string>{"view", "a", "a.inner", "b", "c"}));
}

TEST_F(ScriptOrder, InOneTickEveryClipAdvancesBeforeAnyScriptRuns) {
  symbol("strip", 5);
  ClipPtr low = show("strip");
  ClipPtr high = show("strip");
  int highSeen = 0;
  low->setFrameScript(1, [&] {
    highSeen = high->frame();
    high->playFrom(4);  // jumped in this tick: it does not advance again in it
  });
  high->setFrameScript(1, note("high at 2"));
  high->setFrameScript(3, note("high at 4"));
  frames(1);
  EXPECT_EQ(highSeen, 2);
  EXPECT_EQ(high->frame(), 4);
  EXPECT_EQ(log, std::vector<std::string>{"high at 4"});  // its arrival at 2 was overtaken
  frames(1);
  EXPECT_EQ(high->frame(), 5);
}

TEST_F(ScriptOrder, ABindingToTheFrameShownRunsOnceAfterTheBindingScriptReturns) {
  symbol("puzzle", 3);
  symbol("binder", 2);
  ClipPtr puzzle = show("puzzle");
  puzzle->stop();
  ClipPtr binder = show("binder");
  binder->stop();
  binder->setFrameScript(1, [&] {
    puzzle->setFrameScript(0, note("start script"));
    puzzle->setFrameScript(0, note("start script, bound again"));  // replaces; still one run
    log.push_back("binder returns");
  });
  binder->jumpTo(2);
  EXPECT_EQ(log, (std::vector<std::string>{"binder returns", "start script, bound again"}));
  frames(2);
  EXPECT_EQ(log.size(), 2u);  // once for that arrival, not at every frame
}

TEST_F(ScriptOrder, ABindingIsDroppedWhenTheClipMovesBeforeItRuns) {
  symbol("puzzle", 3);
  ClipPtr puzzle = show("puzzle");
  puzzle->stop();
  stage.delay(10, [&] {
    puzzle->setFrameScript(0, note("start script"));
    puzzle->setFrameScript(2, note("end script"));
    puzzle->jumpTo(3);  // solved already: straight to the end
  });
  stage.advanceTo(10);
  EXPECT_EQ(log, std::vector<std::string>{"end script"});
}

TEST_F(ScriptOrder, AOneFrameClipIsArmedAsSoonAsItsScriptIsBound) {
  symbol("disc");
  ClipPtr disc = show("disc");
  disc->setFrameScript(0, note("armed"));  // outside any script: runs on return
  EXPECT_EQ(log, std::vector<std::string>{"armed"});
  disc->setFrameScript(0, note("armed again"));  // that arrival has had its run
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace qv::test
