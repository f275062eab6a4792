#include "shell/build_settings.h"
#include "shell_fixture.h"

namespace qv::test {
namespace {

using StartUp = ShellFixture;

TEST_F(StartUp, PreparesTheTablesRegistersAndWaitsOnTheIntro) {
  make();
  EXPECT_EQ(shell->clip().frame(), 1);
  EXPECT_FALSE(shell->clip().playing());
  EXPECT_TRUE(part("intro").playing());
  EXPECT_EQ(shell->walkthroughPages()[20], "http://walk.test/game/quorvels-20");
  EXPECT_EQ(shell->storePage(), "https://store.test/store/apps/details?id=air.com.Plovix.Quorvels");
  EXPECT_TRUE(shell->push().registered());
  EXPECT_EQ(shell->popup(), nullptr) << "the popup is made with the menu";

  frames(111);
  EXPECT_EQ(shell->clip().frame(), 1) << "the intro is still playing";
  frames(2);
  EXPECT_EQ(shell->clip().frameLabel(), "Title");
  EXPECT_FALSE(shell->clip().playing());
  EXPECT_EQ(shell->clip().child("intro"), nullptr);
  frames(200);
  EXPECT_EQ(shell->clip().frameLabel(), "Title") << "the shell never plays on by itself";
}

TEST_F(StartUp, PushIdsHaveTheirFormsAndTheirEventsAreDropped) {
  EXPECT_TRUE(PushClient::validAppId(ONESIGNAL_APP_ID));
  EXPECT_TRUE(PushClient::validProjectNumber(GCM_PROJECT_NUMBER));
  EXPECT_FALSE(PushClient::validAppId("0000000-0000-0000-0000-000000000000"));
  EXPECT_FALSE(PushClient::validAppId("00000000-0000-0000-0000-00000000000g"));
  EXPECT_FALSE(PushClient::validProjectNumber("12345678901"));
  make();
  frames(1);  // the token arrives as an event, which changes nothing
  EXPECT_TRUE(shell->push().registered());
  EXPECT_TRUE(storage.files.empty());
  EXPECT_TRUE(system.opened.empty());
}

TEST_F(StartUp, TheTitleLeadsToTheMenuOnAClickNotOnAPress) {
  toTitle();
  EXPECT_TRUE(part("decor").visible());
  EXPECT_FALSE(part("decor").takesInput());
  press(kTitleContinueAt);
  EXPECT_EQ(shell->clip().frameLabel(), "Title");
  click(kTitleContinueAt);
  EXPECT_EQ(shell->clip().frameLabel(), "Levels");
  EXPECT_FALSE(shell->clip().playing());
}

TEST_F(StartUp, TheMenuFrameMakesOneHiddenPopupAndHidesTheLoadingParts) {
  toMenu();
  ASSERT_NE(shell->popup(), nullptr);
  EXPECT_FALSE(shell->popup()->visible());
  EXPECT_FALSE(shell->popup()->onDisplay());
  for (const char* hidden :
       {"loadimg", "mcLoadMC", "mcLoadMC.refresBtn", "mcLoadMC.txtInfo1", "mcHider", "L1"}) {
    EXPECT_FALSE(part(hidden).visible()) << hidden;
  }
  EXPECT_TRUE(part("L2").visible());
  EXPECT_EQ(part("icon_clip2").frame(), 1);
}

}  // namespace
}  // namespace qv::test
