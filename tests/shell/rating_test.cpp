#include "shell/rating.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace qv {
namespace {

struct RatingFixture : ::testing::Test {
  test::MemoryStorage storage;
  test::RecordingSystem system;
  RatingService make(const std::string& version) {
    return RatingService(storage, system, "https://s.example/store/apps/details?id=air.x", version, "",
                         "Rate This App", "If you like this app, Please rate it 5 stars!");
  }
};

TEST_F(RatingFixture, OpeningTheRatingPageRemembersThisVersionOnly) {
  auto service = make("1.5");
  EXPECT_FALSE(service.ratedThisVersion());
  service.openRatingPage();
  EXPECT_EQ(system.opened, std::vector<std::string>{"https://s.example/store/apps/details?id=air.x"});
  EXPECT_TRUE(service.ratedThisVersion());
  EXPECT_TRUE(make("1.5").ratedThisVersion()) << "the record outlives the run";
  EXPECT_FALSE(make("1.6").ratedThisVersion()) << "a new version may be rated again";
}

TEST_F(RatingFixture, AnUnwritableRecordStillOpensThePage) {
  storage.failWrites = true;
  auto service = make("2");
  service.openRatingPage();
  EXPECT_EQ(system.opened.size(), 1u);
  EXPECT_FALSE(service.ratedThisVersion());
}

TEST_F(RatingFixture, ThePromptGetsItsTextsOrTheServiceDefaults) {
  auto service = make("1");
  std::vector<std::pair<std::string, std::string>> shown;
  service.showPrompt("ignored", "without a view");
  service.setPromptView([&](const std::string& t, const std::string& m) { shown.emplace_back(t, m); });
  service.showPrompt("Rate This App", "Please rate this if you like it!");
  service.showPrompt("", "");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].second, "Please rate this if you like it!");
  EXPECT_EQ(shown[1].second, "If you like this app, Please rate it 5 stars!");
}

}  // namespace
}  // namespace qv
