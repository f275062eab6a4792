// Which children stay the same instance across frames, and the leaving event.
#include "fixture.h"

namespace qv::test {
namespace {

class Instances : public RuntimeTest {
 protected:
  Instances() {
    Symbol& level = symbol("level", 4);
    Symbol& hud = symbol("hud", 2);
    hud.text = TextStyle{"0:0", {0, 0, 50, 20}};
    level.children.push_back({"hud", "hud", 1, 3, {{1, at(10, 10)}, {3, at(30, 10)}}});
    place(level, "tile", "tile", 1, 2);
    place(level, "tile", "tile", 3, 4);  // the same name, another placement
    symbol("tile", 2);
  }
};

TEST_F(Instances, APlacementSpanningBothFramesKeepsWhatScriptsSet) {
  ClipPtr level = show("level");
  level->stop();
  Clip* hud = level->child("hud");
  hud->setVisible(false);
  hud->setY(99);
  hud->setScaleX(2);
  hud->jumpTo(2);
  hud->play();
  hud->setGlow(Glow{});
  hud->setText("1:05");
  hud->on(ClipEvent::Press, "k", [](const Event&) {});
  hud->setFrameScript(0, [] {});

  level->jumpTo(2);
  level->jumpTo(3);

  ASSERT_EQ(level->child("hud"), hud);
  EXPECT_FALSE(hud->visible());
  EXPECT_EQ(hud->y(), 99);
  EXPECT_EQ(hud->scaleX(), 2);
  EXPECT_EQ(hud->x(), 30);  // unset by scripts, so the keys still drive it
  EXPECT_EQ(hud->frame(), 2);
  EXPECT_TRUE(hud->playing());
  EXPECT_TRUE(hud->glow().has_value());
  EXPECT_EQ(hud->text(), "1:05");
  EXPECT_TRUE(hud->has(ClipEvent::Press, "k"));
}

TEST_F(Instances, EveryOtherChildIsFreshWhateverItsName) {
  ClipPtr level = show("level");
  level->stop();
  std::weak_ptr<Clip> first = level->child("tile")->self();
  level->child("tile")->setX(5);
  level->jumpTo(3);
  ASSERT_NE(level->child("tile"), nullptr);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(level->child("tile")->x(), 0);
  level->jumpTo(1);
  EXPECT_EQ(level->child("tile")->x(), 0);
  EXPECT_EQ(level->child("hud"), level->child("hud"));
}

TEST_F(Instances, ScriptsAreBoundPerInstance) {
  Symbol& pair = symbol("pair");
  place(pair, "left", "tile", 1, 1);
  place(pair, "right", "tile", 1, 1);
  ClipPtr clip = show("pair");
  clip->at("left").setFrameScript(1, note("left"));
  clip->at("left").jumpTo(2);
  clip->at("right").jumpTo(2);
  EXPECT_EQ(log, std::vector<std::string>{"left"});
}

TEST_F(Instances, ATimelineChildThatAScriptRemovedStaysAwayUntilItsPlacementStartsAgain) {
  ClipPtr level = show("level");
  level->stop();
  level->removeChild(*level->child("hud"));
  level->jumpTo(2);
  EXPECT_EQ(level->child("hud"), nullptr);
  level->jumpTo(4);
  level->jumpTo(1);
  EXPECT_NE(level->child("hud"), nullptr);
}

TEST_F(Instances, TheTimelinesDropSendsTheSameLeavingEventAsARemoval) {
  Symbol& tile = library.symbols["tile"];
  place(tile, "highlight", "tile", 1, 2);
  ClipPtr level = show("level");
  level->stop();
  auto listen = [&](Clip& clip, std::string word) {
    clip.on(ClipEvent::Removed, "log", [this, word](const Event& e) {
      log.push_back(word + (e.target == e.current ? "" : " (bubbled)"));
    });
  };
  listen(*level->child("tile"), "tile");
  listen(level->at("tile.highlight"), "highlight");
  listen(*level->child("hud"), "hud");

  level->jumpTo(3);  // the timeline drops the first tile
  level->removeChild(*level->child("hud"));

  EXPECT_EQ(log, (std::vector<std::string>{"tile", "highlight", "hud"}));
}

TEST_F(Instances, LeavingTheDisplayWithAnAncestorSendsTheEventToo) {
  ClipPtr level = show("level");
  level->child("hud")->on(ClipEvent::Removed, "log", [&](const Event&) { log.push_back("hud left"); });
  stage.root().removeChild(*level);
  level->jumpTo(4);  // already off the display: nothing leaves it again
  EXPECT_EQ(log, std::vector<std::string>{"hud left"});
}

}  // namespace
}  // namespace qv::test
