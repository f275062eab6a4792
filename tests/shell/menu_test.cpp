#include "shell_fixture.h"

namespace qv::test {
namespace {

using Menu = ShellFixture;

TEST_F(Menu, IconsPreviewAndOnlyThePreviewEnters) {
  toMenu();
  press(iconAt(4));
  EXPECT_EQ(part("icon_clip2").frame(), 4);
  EXPECT_FALSE(part("icon_clip2.mc").playing());
  EXPECT_EQ(shell->enteringLevel(), 0);
  EXPECT_TRUE(http.requests.empty());

  press(kPreviewAt);
  EXPECT_EQ(shell->enteringLevel(), 4);
  EXPECT_EQ(part("txtInfo").text(), "load game");
  EXPECT_TRUE(part("mcHider").visible());
  EXPECT_EQ(http.requests, std::vector<std::string>{"https://assets.test/quorvels/assets/quorvel4.pack"});
}

TEST_F(Menu, ThePreviewStartsOnLevelOne) {
  toMenu();
  press(kPreviewAt);
  EXPECT_EQ(shell->enteringLevel(), 1);
}

TEST_F(Menu, ArrowsTurnPagesAndHideAtTheEnds) {
  toMenu();
  Clip& strip = part("icon_clip1");
  for (int round = 0; round < 3; ++round) {
    press(kNextArrowAt);
    EXPECT_EQ(strip.frame(), 2);
    EXPECT_FALSE(part("L2").visible());
    EXPECT_TRUE(part("L1").visible());
    press(kPrevArrowAt);
    EXPECT_EQ(strip.frame(), 1);
    EXPECT_FALSE(part("L1").visible());
    EXPECT_TRUE(part("L2").visible());
  }
  press(kNextArrowAt);
  press(iconAt(17));
  EXPECT_EQ(part("icon_clip2").frame(), 17) << "the icons of a page turned to react";
}

TEST_F(Menu, LevelsWithoutAClassAreDimmedAndCannotBePreviewedOrEntered) {
  toMenu();
  for (int n = 1; n <= 10; ++n) {
    bool available = n < 5 || n > 7;
    EXPECT_EQ(shell->levelAvailable(n), available) << n;
    EXPECT_EQ(part(("icon_clip1.a" + std::to_string(n)).c_str()).alpha() < 1, !available) << n;
  }
  press(iconAt(3));
  press(iconAt(6));
  EXPECT_EQ(part("icon_clip2").frame(), 3) << "a dimmed icon does not preview";
  press(kNextArrowAt);
  press(iconAt(12));
  EXPECT_EQ(part("icon_clip2").frame(), 12);
}

TEST_F(Menu, TheCoverKeepsTheMenuFromThePointerWhileALevelIsEntered) {
  toMenu();
  press(iconAt(3));
  press(kPreviewAt);
  press(iconAt(4));
  press(kNextArrowAt);
  press(kPreviewAt);
  EXPECT_EQ(part("icon_clip2").frame(), 3);
  EXPECT_EQ(part("icon_clip1").frame(), 1);
  EXPECT_EQ(http.requests.size(), 1u);
}

}  // namespace
}  // namespace qv::test
