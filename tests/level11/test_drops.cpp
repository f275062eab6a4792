// The drops: socket clips fill in the order the items come and open a moment after the last;
// the juggler's cups each take their own ball over `hit`; the toy lance only on the knight's
// stage; anything else goes back to its slot.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST_F(NewGame, TheWheelsFillTheAxlesInTheOrderTheyComeAndTheCartRollsLater) {
  for (int kind : {Wheel4, Wheel30, Wheel2, Wheel3}) game().give(kind);
  game().visit("zoom5");
  game().use(Wheel3, "puz5");
  game().settle();
  EXPECT_TRUE(l().sy_hit[1]);
  EXPECT_FALSE(l().sy_hit[2]);
  EXPECT_TRUE(l().record().flag("sy_hit1"));
  EXPECT_FALSE(l().inputLocked());  // the axle's end frees it
  for (int kind : {Wheel2, Wheel4}) {
    game().use(kind, "puz5");
    game().settle();
  }
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Wheel30}));
  game().use(Wheel30, "puz5");
  EXPECT_TRUE(l().puzzlesolved[2]);
  EXPECT_TRUE(l().inputLocked());
  game().wait(150);
  EXPECT_EQ(game().at("puz5").frame(), 1);
  game().wait(100);
  EXPECT_GT(game().at("puz5").frame(), 1);
  game().settle();
  EXPECT_EQ(game().at("puz5").frame(), game().at("puz5").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  game().tap("puz5.obj5");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Lever}));

  // Again, and in the yard: the cart stands open, its lever hidden once taken.
  game().visit("main2");
  EXPECT_EQ(game().at("puz5").frame(), game().at("puz5").totalFrames());
  EXPECT_FALSE(game().at("puz5.obj5").visible());
  EXPECT_EQ(game().failures(), 0);
}

TEST_F(NewGame, TwoPlacedWheelsShowTwoFilledAxlesOnTheNextVisit) {
  l().sy_hit[1] = true;
  l().sy_hit[2] = true;
  game().visit("zoom5");
  Clip& cart = game().at("puz5");
  EXPECT_EQ(cart.frame(), 1);
  for (int k = 1; k <= 4; ++k) {
    Clip& axle = cart.at("i" + std::to_string(k));
    EXPECT_EQ(axle.frame(), k <= 2 ? axle.totalFrames() : 1) << k;
  }
}

TEST_F(NewGame, ThePodiumOpensTwentyMillisecondsAfterTheSecondStar) {
  for (int kind : {Star6, Star12}) game().give(kind);
  game().visit("zoom15");
  game().use(Star6, "puz15");
  game().settle();
  game().use(Star12, "puz15");
  EXPECT_TRUE(l().puzzlesolved[14]);
  EXPECT_TRUE(l().piece_hit[1] && l().piece_hit[2]);
  game().wait(40);
  EXPECT_GT(game().at("puz15").frame(), 1);
}

// The balls wait for the clowns; each goes to its own cup, over the juggler only.
TEST_F(NewGame, TheBallsGoIntoTheirCupsOnlyOnceTheClownsAreSeated) {
  for (int kind : {Toy21, Toy22, Toy27, Toy29, StarBall, MoonBall, SunBall}) game().give(kind);
  game().visit("zoom37");
  game().use(StarBall, "puz37");
  EXPECT_FALSE(l().ball_hit[1]);
  game().use(Spear, "puz37");
  EXPECT_FALSE(l().i_hit[30]);
  for (int kind : {Toy29, Toy21, Toy27, Toy22}) {
    game().use(kind, "puz37");
    game().settle();
  }
  EXPECT_TRUE(l().puzzlesolved[13]);
  ASSERT_EQ(game().at("puz37").frame(), 21);
  EXPECT_FALSE(l().inputLocked());
  game().use(Spear, "puz37.hit");  // the knight's visor is still down
  EXPECT_FALSE(l().i_hit[30]);

  game().use(SunBall, "puz37.hit");
  game().settle();
  EXPECT_TRUE(l().ball_hit[3]);
  EXPECT_FALSE(l().ball_hit[1]);
  EXPECT_EQ(game().at("puz37.q3").frame(), game().at("puz37.q3").totalFrames());
  game().use(StarBall, "puz37.hit");
  game().settle();
  game().use(MoonBall, "puz37.hit");
  EXPECT_TRUE(l().puzzlesolved[24]);
  game().settle();
  EXPECT_EQ(game().at("puz37").frame(), 22);
  EXPECT_EQ(game().at("puz37").label(), "a3");
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear}));
  EXPECT_EQ(game().failures(), 0);
}

// A ball must fall on the juggler: anywhere else on the theatre it goes back to its slot.
TEST_F(NewGame, ABallAwayFromTheJugglerIsNotTaken) {
  for (fw::Flag* seated : {&l().sybl_hit[1], &l().sybl_hit[2], &l().sybl_hit[3], &l().sybl_hit[4]})
    *seated = true;
  l().puzzlesolved[13] = true;
  game().give(StarBall);
  game().visit("zoom37");
  ASSERT_EQ(game().at("puz37").frame(), 21);
  const Rect theatre = game().at("puz37").bounds(nullptr);
  const Rect juggler = game().at("puz37.hit").bounds(nullptr);
  // A point of the theatre outside the juggler, by a slot's width.
  const Point away = juggler.x - theatre.x > 120
                         ? Point{theatre.x + 40, juggler.y + juggler.h / 2}
                         : Point{theatre.x + theatre.w - 40, juggler.y + juggler.h / 2};
  game().stage().pointerDown(game().slotMiddle(StarBall));
  game().stage().pointerMove(away);
  game().stage().pointerUp(away);
  EXPECT_FALSE(l().ball_hit[1]);
  EXPECT_TRUE(game().inBar(StarBall));
  EXPECT_FALSE(l().inputLocked());
}

// The right item over a scene, or on the wrong close-up, changes nothing.
TEST_F(NewGame, AnItemOverAWrongViewStaysInTheBar) {
  game().give(Lever);
  game().visit("main2");
  game().use(Lever, "puz6");  // the yard's copy
  EXPECT_FALSE(l().i_hit[5]);
  game().visit("zoom5");
  game().use(Lever, "puz5");
  EXPECT_FALSE(l().i_hit[5]);
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Lever}));
  EXPECT_FALSE(l().inputLocked());
}

}  // namespace
}  // namespace qv::level11::test
