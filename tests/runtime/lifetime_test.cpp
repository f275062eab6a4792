// Clips on and off the display: a held clip never dangles, a left one stands still, and a
// script that refers to its own clip does not keep it alive.
#include "fixture.h"

namespace qv::test {
namespace {

class Lifetime : public RuntimeTest {
 protected:
  Lifetime() {
    Symbol& level = symbol("level", 3);
    place(level, "anim", "anim", 2, 2);
    symbol("anim", 4);
  }
};

TEST_F(Lifetime, AJumpIsCarriedOutOffTheDisplay) {
  ClipPtr level = make("level");
  level->stop();
  level->setFrameScript(1, note("room"));
  level->jumpTo(2);
  EXPECT_EQ(log, std::vector<std::string>{"room"});
  EXPECT_NE(level->child("anim"), nullptr);
  EXPECT_FALSE(level->onDisplay());
}

TEST_F(Lifetime, ALeftClipNeitherAdvancesNorTicksNorReachesItsEndScript) {
  ClipPtr level = show("level");
  level->stop();
  level->jumpTo(2);
  ClipPtr anim = level->child("anim")->self();
  anim->setFrameScript(3, note("end script"));
  anim->on(ClipEvent::Tick, "t", [&](const Event&) { log.push_back("tick"); });
  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"tick"});

  level->jumpTo(3);  // the view changes: the animation leaves the display
  frames(5);
  EXPECT_EQ(anim->frame(), 2);
  EXPECT_EQ(log, std::vector<std::string>{"tick"});

  anim->playFrom(1);  // still safe to touch
  anim->setX(4);
  EXPECT_EQ(anim->parent(), nullptr);
}

TEST_F(Lifetime, AnAnimationDroppedByAnotherScriptInTheSameTickSkipsItsScript) {
  ClipPtr level = show("level");
  level->stop();
  level->jumpTo(2);
  Clip& anim = *level->child("anim");
  anim.jumpTo(3);
  anim.play();
  ClipPtr bottom = make("anim");
  stage.root().insertChild(bottom, 0);  // its script runs first in the tick
  bottom->setFrameScript(1, [&] { level->jumpTo(3); });
  anim.setFrameScript(3, note("end script"));
  frames(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifetime, AHeldClipOutlivesItsParentAndTheStage) {
  ClipPtr child;
  {
    Stage other;
    ClipPtr level = make("level");
    other.root().addChild(level);
    level->jumpTo(2);
    child = level->child("anim")->self();
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(child->onDisplay());
  child->jumpTo(3);
  EXPECT_EQ(child->frame(), 3);

  // Re-added elsewhere it is an ordinary child, whose removal leaves the new parent's timeline alone.
  ClipPtr holder = make("level");
  holder->jumpTo(2);
  holder->addChild(child);
  holder->removeChild(*child);
  EXPECT_EQ(holder->numChildren(), 1);
  holder->jumpTo(1);
  EXPECT_EQ(holder->numChildren(), 0);  // the timeline still drops its own child
  holder->jumpTo(2);
  EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(Lifetime, AScriptReferringToItsOwnClipDoesNotKeepItAlive) {
  std::weak_ptr<Clip> byReference;
  std::weak_ptr<Clip> byWeakCapture;
  {
    ClipPtr a = make("anim");
    Clip& self = *a;
    a->setFrameScript(2, [&self] { self.stop(); });
    byReference = a;
    ClipPtr b = make("anim");
    b->setFrameScript(2, [weak = std::weak_ptr<Clip>(b)] {
      if (ClipPtr clip = weak.lock()) clip->stop();
    });
    byWeakCapture = b;
  }
  EXPECT_TRUE(byReference.expired());
  EXPECT_TRUE(byWeakCapture.expired());
}

TEST_F(Lifetime, ATimelineDropLetsGoOfScriptsThatHoldTheirOwnClip) {
  ClipPtr level = show("level");
  level->stop();
  level->jumpTo(2);
  ClipPtr anim = level->child("anim")->self();
  anim->setFrameScript(3, [anim] { anim->stop(); });  // a cycle through its own script
  anim->on(ClipEvent::Press, "p", [anim](const Event&) {});
  std::weak_ptr<Clip> watch = anim;
  anim.reset();
  level->jumpTo(3);
  EXPECT_TRUE(watch.expired());
}

TEST_F(Lifetime, AClipCannotHoldItsOwnAncestor) {
  ClipPtr outer = Clip::makeEmpty("outer");
  ClipPtr inner = Clip::makeEmpty("inner");
  outer->addChild(inner);
  EXPECT_THROW(inner->addChild(outer), ScriptError);
  EXPECT_THROW(outer->addChild(outer), ScriptError);
  EXPECT_EQ(inner->numChildren(), 0);
}

TEST_F(Lifetime, ASymbolThatPlacesItselfStopsGrowing) {
  Symbol& loop = symbol("loop");
  place(loop, "again", "loop", 1, 1);
  ClipPtr clip = make("loop");
  int depth = 0;
  for (Clip* c = clip.get(); c->numChildren() > 0; c = c->childAt(0)) ++depth;
  EXPECT_GT(depth, 8);
  EXPECT_LT(depth, 100);
}

}  // namespace
}  // namespace qv::test
