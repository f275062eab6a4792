#include "shell/links.h"

#include <gtest/gtest.h>

#include "shell/progress.h"

namespace qv {
namespace {

TEST(Links, WalkthroughTableHasOnePagePerLevelAndAnEmptyZero) {
  auto table = walkthroughTable("http://walk.example");
  ASSERT_EQ(table.size(), 21u);
  EXPECT_EQ(table[0], "");
  EXPECT_EQ(table[1], "http://walk.example/game/quorvels-1");
  EXPECT_EQ(table[9], "http://walk.example/game/quorvels-9");
  EXPECT_EQ(table[20], "http://walk.example/game/quorvels-20");
}

TEST(Links, StorePageNamesTheAppId) {
  EXPECT_EQ(storePageUrl("https://store.example", kAppId),
            "https://store.example/store/apps/details?id=air.com.Plovix.Quorvels");
}

TEST(Links, DescriptorRequestsDifferByTheirTime) {
  EXPECT_EQ(descriptorUrl("https://a.example", 1234), "https://a.example/verxml/Quorvel.xml?1234");
  EXPECT_NE(descriptorUrl("https://a.example", 1), descriptorUrl("https://a.example", 2));
}

TEST(Links, TheFirstTwoPackagesTravelWithTheAppTheRestComeFromTheStore) {
  const std::string local = "file:///opt/q/packages";
  const std::string store = "https://assets.example";
  EXPECT_EQ(packageUrl(1, local, store), "file:///opt/q/packages/quorvel1.pack");
  EXPECT_EQ(packageUrl(2, local, store), "file:///opt/q/packages/quorvel2.pack");
  EXPECT_EQ(packageUrl(3, local, store), "https://assets.example/quorvels/assets/quorvel3.pack");
  EXPECT_EQ(packageUrl(20, local, store), "https://assets.example/quorvels/assets/quorvel20.pack");
  EXPECT_EQ(levelClassName(12), "GameMc12");
}

TEST(Progress, PercentRoundsHalvesUpAndNeedsAKnownTotal) {
  struct Case {
    std::uint64_t loaded, total;
    std::optional<int> percent;
  };
  const Case cases[] = {{0, 0, std::nullopt},
                        {5, 0, std::nullopt},
                        {0, 10, 0},
                        {1, 200, 1},
                        {1, 201, 0},
                        {50, 100, 50},
                        {1, 2, 50},
                        {199, 200, 100},
                        {397, 400, 99},
                        {10, 10, 100},
                        {11, 10, 100},
                        {1, 3, 33},
                        {std::uint64_t{1} << 40, std::uint64_t{1} << 41, 50}};
  for (const auto& c : cases)
    EXPECT_EQ(percentLoaded(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
}

}  // namespace
}  // namespace qv
