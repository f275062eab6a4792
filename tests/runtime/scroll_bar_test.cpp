// The scroll bar: dragging the thumb and pressing the track report a fraction from 0 to 1.
#include "platform/runtime/scroll_bar.h"

#include <cmath>

#include "fixture.h"

namespace qv::test {
namespace {

ClipPtr part(const char* name, double w, double h) {
  ClipPtr clip = Clip::makeEmpty(name);
  clip->setHitShape({HitShape::Kind::Rect, {0, 0, w, h}, {}});
  return clip;
}

class ScrollBars : public RuntimeTest {
 protected:
  ScrollBars() {
    // A track 200 high and a thumb 40 high: the thumb's y runs from 0 to 160.
    bar = ScrollBar::make(part("track", 20, 200), part("thumb", 20, 40),
                          [this](double f) { reports.push_back(f); });
    bar->moveTo({700, 100});
    stage.root().addChild(bar);
    reports.clear();
  }
  std::shared_ptr<ScrollBar> bar;
  std::vector<double> reports;
};

TEST_F(ScrollBars, DraggingTheThumbReportsWhereItStands) {
  stage.pointerDown({710, 110});
  stage.pointerMove({710, 190});
  frames(1);
  EXPECT_EQ(bar->thumb()->y(), 80);
  EXPECT_EQ(reports, std::vector<double>{0.5});
  stage.pointerMove({710, 900});  // far past the end
  stage.pointerUp({710, 900});
  EXPECT_EQ(reports, (std::vector<double>{0.5, 1}));
  stage.pointerMove({710, 100});  // let go: the thumb stays
  frames(1);
  EXPECT_EQ(bar->fraction(), 1);
  EXPECT_EQ(bar->thumb()->x(), 0);
}

TEST_F(ScrollBars, PressingTheTrackBringsTheThumbThere) {
  stage.pointerDown({710, 260});  // the thumb's middle goes to 160
  EXPECT_EQ(bar->thumb()->y(), 140);
  EXPECT_EQ(reports, std::vector<double>{0.875});
  stage.pointerMove({710, 120});  // and the press drags on from there
  stage.pointerUp({710, 120});
  EXPECT_EQ(bar->thumb()->y(), 0);
  EXPECT_EQ(reports, (std::vector<double>{0.875, 0}));
}

TEST_F(ScrollBars, CodeSetsTheFractionWithinTheEnds) {
  bar->setFraction(0.25);
  EXPECT_EQ(bar->thumb()->y(), 40);
  bar->setFraction(7);
  EXPECT_EQ(bar->fraction(), 1);
  EXPECT_EQ(reports, (std::vector<double>{0.25, 1}));
}

TEST_F(ScrollBars, ABarBindsToASkinFromThePackageAndRunsAcrossAWideTrack) {
  Symbol& skin = symbol("skin");
  place(skin, "track", "wide track", 1, 1);
  place(skin, "thumb", "knob", 1, 1);
  picture("wide track", {0, 0, 300, 10});
  picture("knob", {-10, 0, 20, 10});  // origin at its middle: x runs from 10 to 290
  ClipPtr clip = show("skin");
  std::vector<double> seen;
  auto wide = ScrollBar::bind(*clip, [&](double f) { seen.push_back(f); });
  auto newer = ScrollBar::bind(*clip, [&](double f) { seen.push_back(-f); });  // takes the skin over
  stage.pointerDown({150, 5});
  stage.pointerUp({150, 5});
  EXPECT_EQ(clip->at("thumb").x(), 150);
  EXPECT_EQ(seen, std::vector<double>{-0.5});
  EXPECT_EQ(wide->fraction(), 0.5);

  ClipPtr bare = Clip::makeEmpty("bare");
  EXPECT_THROW(ScrollBar::bind(*bare, {}), ScriptError);
}

TEST_F(ScrollBars, TheReportScrollsAContainer) {
  ClipPtr container = Clip::makeEmpty("mcContainer");
  container->setHitShape({HitShape::Kind::Rect, {0, 0, 80, 1200}, {}});
  const double range = 800;
  auto scroller = ScrollBar::make(part("track", 20, 200), part("thumb", 20, 40), [&](double f) {
    stage.tween(*container, TweenProperty::Y, -std::round((container->height() - range) * f), 500,
                Ease::ExpoOut);
  });
  scroller->setFraction(1);
  stage.advanceTo(stage.now() + 500);
  EXPECT_EQ(container->y(), -400);
}

}  // namespace
}  // namespace qv::test
