// The hen of the nest box: a tap and she stands aside; her coin is taken at its press and flies
// from there; she settles 600 ms after the press, while the coin is still on its way, and the
// coin is given once.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level03::test {
namespace {

struct Hen : NewGame {
  Point coin;  // where the coin was pressed
  void SetUp() override {
    NewGame::SetUp();
    farm.walkTo("main3", "zoom19");
    farm.tap("box");
    farm.settle();
    ASSERT_EQ(farm.at("box").label(), "up");
    ASSERT_TRUE(farm.reachable("box.coin6"));
    coin = farm.middle(farm.at("box.coin6"));
  }
  void pressCoin() { farm.run().stage().pointerDown(coin); }
  void release() { farm.run().stage().pointerUp(coin); }
};

TEST_F(Hen, TheCoinFliesFromThePressAndSheSettlesBeforeItLands) {
  pressCoin();
  Clip& flyer = farm.hud("_tween");
  EXPECT_NEAR(flyer.x(), coin.x, 1);
  EXPECT_NEAR(flyer.y(), coin.y, 1);
  release();
  farm.wait(580);
  EXPECT_EQ(farm.at("box").label(), "up");
  farm.wait(40);
  EXPECT_EQ(farm.at("box").label(), "dwn");
  EXPECT_FALSE(l().coin_taken[6]) << "the flag waits for the landing";
  farm.settle();
  EXPECT_TRUE(l().coin_taken[6]);
  EXPECT_TRUE(farm.inBar(Coin6));
  EXPECT_EQ(farm.failures(), 0);
}

TEST_F(Hen, ASecondPressOrAReturnBeforeTheLandingGivesNoSecondCoin) {
  pressCoin();
  release();
  pressCoin();  // the coin is hidden and deaf
  release();
  farm.wait(650);
  ASSERT_FALSE(l().inputLocked());
  // Back in the kitchen and in again while the coin is in the air: it shows in the straw again.
  farm.tap("downbtn");
  farm.wait(20);
  ASSERT_EQ(farm.label(), "main3");
  farm.wait(650);  // the coin nears the bar
  farm.tap("zoom19");
  farm.wait(20);
  ASSERT_FALSE(l().coin_taken[6]);
  EXPECT_TRUE(farm.at("box.coin6").visible()) << "in the straw again, until it lands";
  ASSERT_TRUE(farm.reachable("box.coin6"));
  pressCoin();
  release();
  farm.settle();
  int coins = 0;
  for (int k = 1; k <= l().inventory().count(); ++k)
    coins += l().inventory().placed(k) && l().inventory().kindIn(k) == Coin6 ? 1 : 0;
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(farm.at("box").label(), "dwn");
  EXPECT_EQ(farm.failures(), 0);
}

// The tray takes a vegetable while the coin flies: the bar closes up under it as it lands.
TEST_F(Hen, AVegetableDroppedWhileTheCoinFliesLeavesNoHoleWhenItLands) {
  farm.give(Gourd, l().pear_taken);
  farm.give(Carrot, l().carrot_taken);
  pressCoin();
  release();
  farm.wait(700);  // input is back, and the flight chooses slot 3 at 800 ms
  farm.tap("downbtn");
  farm.wait(20);
  farm.tap("zoom5");
  farm.wait(20);
  ASSERT_EQ(farm.label(), "zoom5");
  farm.use(Gourd, "vegbox");
  EXPECT_TRUE(l().veg_Hit[1]);
  farm.settle();
  EXPECT_TRUE(farm.noHoles());
  EXPECT_EQ(l().inventory().slotOf(Carrot), 1);
  EXPECT_EQ(l().inventory().slotOf(Coin6), 2);
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
