// Pointer input: which clip takes it, how it bubbles, clicks, releases and drags.
#include "fixture.h"

namespace qv::test {
namespace {

class Input : public RuntimeTest {
 protected:
  Input() {
    Symbol& level = symbol("level");
    place(level, "back", "backdrop", 1, 1);
    place(level, "button", "button", 1, 1, at(100, 100));
    picture("backdrop", {0, 0, 800, 500});
    Symbol& button = picture("button", {0, 0, 100, 50});
    place(button, "icon", "icon", 1, 1, at(10, 10));
    picture("icon", {0, 0, 20, 20});
    level_ = show("level");
    level_->setName("level");
  }

  // Logs "event:current" for every clip of the level as events reach it.
  void listenEverywhere(ClipEvent kind, const char* word) {
    for (Clip* clip :
         {level_.get(), &level_->at("back"), &level_->at("button"), &level_->at("button.icon")}) {
      clip->on(kind, "log", [this, word](const Event& e) {
        log.push_back(std::string(word) + ":" + e.current->name() + "<" + e.target->name());
      });
    }
  }

  ClipPtr level_;
};

TEST_F(Input, APressGoesToTheInnermostClipAndBubblesUp) {
  listenEverywhere(ClipEvent::Press, "press");
  stage.pointerDown({115, 115});
  EXPECT_EQ(log, (std::vector<std::string>{"press:icon<icon", "press:button<icon", "press:level<icon"}));
}

TEST_F(Input, AClipThatPassesNoInputCountsAsOnePiece) {
  level_->at("button").setPassesInput(false);
  EXPECT_EQ(stage.clipAt({115, 115}), &level_->at("button"));
}

TEST_F(Input, HiddenClipsTakeNothingAndBlockNothing) {
  level_->at("button").setVisible(false);
  EXPECT_EQ(stage.clipAt({115, 115}), &level_->at("back"));
}

TEST_F(Input, AClipThatTakesNoInputLetsThePointerThroughToWhatLiesBelow) {
  level_->at("button.icon").setTakesInput(false);
  EXPECT_EQ(stage.clipAt({115, 115}), &level_->at("button"));
  level_->at("button").setTakesInput(false);
  EXPECT_EQ(stage.clipAt({115, 115}), &level_->at("back"));
}

TEST_F(Input, SwitchingOffALevelAndItsChildrenLosesEveryTap) {
  listenEverywhere(ClipEvent::Press, "press");
  level_->setTakesInput(false);
  level_->setPassesInput(false);
  stage.pointerDown({115, 115});
  stage.pointerDown({5, 5});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(stage.clipAt({115, 115}), nullptr);
}

TEST_F(Input, HitShapesAreUsedInsteadOfWhatIsDrawn) {
  Symbol& triangle = picture("triangle", {0, 0, 100, 100});
  triangle.hit = {HitShape::Kind::Polygon, {}, {{0, 0}, {100, 0}, {0, 100}}};
  Symbol& padded = picture("padded", {0, 0, 10, 10});
  padded.hit = {HitShape::Kind::Rect, {-20, -20, 50, 50}, {}};
  ClipPtr tri = make("triangle");
  tri->moveTo({300, 0});
  ClipPtr pad = make("padded");
  pad->moveTo({600, 300});
  stage.root().addChild(tri);
  stage.root().addChild(pad);
  EXPECT_EQ(stage.clipAt({310, 10}), tri.get());
  EXPECT_EQ(stage.clipAt({390, 90}), &level_->at("back"));  // inside the picture, outside the shape
  EXPECT_EQ(stage.clipAt({625, 325}), pad.get());           // outside the picture, inside the shape
  EXPECT_TRUE(pad->coversPoint({585, 285}));
  EXPECT_FALSE(pad->coversPoint({575, 285}));
}

TEST_F(Input, ReactionsAreKnownByKeyAndRunInTheOrderAdded) {
  Clip& button = level_->at("button");
  button.on(ClipEvent::Press, "first", [&](const Event&) { log.push_back("first"); });
  button.on(ClipEvent::Press, "second", [&](const Event&) { log.push_back("second"); });
  button.on(ClipEvent::Press, "first", [&](const Event&) { log.push_back("first again"); });
  button.off(ClipEvent::Press, "never added");
  button.off(ClipEvent::Click, "first");
  stage.pointerDown({150, 140});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  button.off(ClipEvent::Press, "first");
  EXPECT_FALSE(button.has(ClipEvent::Press, "first"));
  EXPECT_TRUE(button.has(ClipEvent::Press, "second"));
}

TEST_F(Input, AReactionRemovedByAnEarlierOneDoesNotRun) {
  Clip& button = level_->at("button");
  button.on(ClipEvent::Press, "disarm", [&](const Event&) { button.off(ClipEvent::Press, "armed"); });
  button.on(ClipEvent::Press, "armed", [&](const Event&) { log.push_back("armed"); });
  stage.pointerDown({150, 140});
  EXPECT_TRUE(log.empty());
}

TEST_F(Input, AClickIsAPressAndAReleaseOnTheSameClip) {
  listenEverywhere(ClipEvent::Click, "click");
  stage.pointerDown({150, 140});
  stage.pointerUp({160, 140});
  EXPECT_EQ(log, (std::vector<std::string>{"click:button<button", "click:level<button"}));
  log.clear();
  stage.pointerDown({150, 140});
  stage.pointerUp({400, 400});  // released elsewhere: no click
  stage.pointerUp({150, 140});  // a release with no press before it
  EXPECT_TRUE(log.empty());
}

TEST_F(Input, AReleaseGoesToTheClipUnderThePointerAndTheStageHearsEveryOne) {
  listenEverywhere(ClipEvent::Release, "release");
  stage.on(StageEvent::Release, "stage", note("stage"));
  stage.pointerDown({115, 115});
  stage.pointerUp({400, 400});
  stage.pointerUp({900, 900});  // over nothing at all
  EXPECT_EQ(log, (std::vector<std::string>{"release:back<back", "release:level<back", "stage", "stage"}));
}

TEST_F(Input, MovesBubbleLikePresses) {
  listenEverywhere(ClipEvent::Move, "move");
  stage.pointerMove({115, 115});
  EXPECT_EQ(log, (std::vector<std::string>{"move:icon<icon", "move:button<icon", "move:level<icon"}));
}

TEST_F(Input, PuttingAClipOnTopChangesDrawingAndHitOrder) {
  Clip& back = level_->at("back");
  EXPECT_EQ(stage.clipAt({150, 140}), &level_->at("button"));
  level_->bringToFront(back);
  EXPECT_EQ(stage.clipAt({150, 140}), &back);
  const DrawList items = stage.draw();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.back().picture, "backdrop.webp");
}

TEST_F(Input, ADragKeepsItsOffsetAndEndsWhereItIs) {
  ClipPtr holder = Clip::makeEmpty("holder");
  holder->moveTo({50, 0});
  holder->setScaleX(2);
  stage.root().addChild(holder);
  ClipPtr item = make("icon");
  item->moveTo({100, 100});  // stage (250, 100)
  holder->addChild(item);
  stage.pointerDown({260, 105});
  item->beginDrag();
  stage.pointerMove({300, 145});
  EXPECT_EQ(item->x(), 120);  // 40 stage units are 20 of the holder's
  EXPECT_EQ(item->y(), 140);
  item->endDrag();
  stage.pointerMove({500, 300});
  EXPECT_EQ(item->x(), 120);
  EXPECT_EQ(item->y(), 140);
}

TEST_F(Input, ADragStaysInsideItsRectangle) {
  ClipPtr knob = make("icon");
  knob->moveTo({300, 200});
  stage.root().addChild(knob);
  stage.pointerDown({305, 205});
  knob->beginDrag(Rect{300, 200, 200, 0});  // a slider
  struct Case {
    Point pointer;
    double x;
  };
  for (const Case& c : {Case{{405, 260}, 400}, Case{{900, 0}, 500}, Case{{0, 400}, 300}}) {
    stage.pointerMove(c.pointer);
    EXPECT_EQ(knob->x(), c.x);
    EXPECT_EQ(knob->y(), 200);
  }
}

}  // namespace
}  // namespace qv::test
