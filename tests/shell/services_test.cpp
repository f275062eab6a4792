#include "shell/rating.h"
#include "shell/version_check.h"
#include "shell_fixture.h"

namespace qv::test {
namespace {

using Services = ShellFixture;

TEST_F(Services, TheRatingPromptShowsUntilThisVersionIsRated) {
  toMenu();
  enterLoaded(3);
  shell->checkRFun();
  Clip* prompt = shell->ratePrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->visible());
  EXPECT_EQ(top(), prompt);
  EXPECT_EQ(prompt->at("titleTxt").text(), "Rate This App");
  EXPECT_EQ(prompt->at("messageTxt").text(), "Please rate this if you like it!");
  click(kLaterAt);
  EXPECT_FALSE(prompt->onDisplay());
  EXPECT_TRUE(system.opened.empty());

  shell->checkRFun();
  click(kRateNowAt);
  EXPECT_EQ(system.opened, std::vector<std::string>{shell->storePage()});
  EXPECT_EQ(storage.text(kRatingFile), "2");
  shell->checkRFun();
  EXPECT_FALSE(prompt->onDisplay()) << "this version is rated";
}

TEST_F(Services, RatingAndWalkthroughPagesOpenInTheBrowser) {
  toMenu();
  shell->rateusfunction();
  shell->walk_url_Array(9);
  shell->walk_url_Array(0);
  shell->walk_url_Array(21);
  shell->timerFun(3, 59);
  EXPECT_EQ(system.opened,
            (std::vector<std::string>{"https://store.test/store/apps/details?id=air.com.Plovix.Quorvels",
                                      "http://walk.test/game/quorvels-9"}));
  click({760, 40});  // the shell's own rate button
  click({700, 40});  // and its store button
  EXPECT_EQ(system.opened.size(), 4u);
  EXPECT_EQ(system.opened[3], shell->storePage());
}

struct NoticeCase {
  const char* answer;  // null: the request fails
  bool shows;
};

TEST_F(Services, TheUpdateNoticeShowsOnlyForAHigherVersion) {
  const NoticeCase cases[] = {
      {R"(<v><New id="3"/></v>)", true},
      {R"(<v><New id="2"/></v>)", false},
      {R"(<v><New id="1"/></v>)", false},
      {R"(<v><New id="3")", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    shell.reset();
    http.requests.clear();
    http.pending.clear();
    system.opened.clear();
    make();
    frames(115);
    Clip& notice = part("notice");
    EXPECT_FALSE(notice.visible());
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].rfind("https://assets.test/verxml/Quorvel.xml?", 0), 0u);
    if (c.answer) {
      http.answer("https://assets.test/verxml/", bytesOf(c.answer));
    } else {
      http.fail("https://assets.test/verxml/");
    }
    EXPECT_EQ(notice.visible(), c.shows) << (c.answer ? c.answer : "failed");
    if (!c.shows) continue;
    click(kNoticeStoreAt);
    EXPECT_EQ(system.opened, std::vector<std::string>{shell->storePage()});
    click(kNoticeCloseAt);
    EXPECT_FALSE(notice.visible());
  }
}

TEST_F(Services, EachRequestForTheDescriptorCarriesItsOwnTime) {
  make();
  frames(115);
  std::string first = http.requests.at(0);
  shell.reset();
  frames(10);
  make();
  frames(115);
  EXPECT_NE(http.requests.at(1), first);
  EXPECT_EQ(http.open("https://assets.test/verxml/").limit, kDescriptorLimit);
}

}  // namespace
}  // namespace qv::test
