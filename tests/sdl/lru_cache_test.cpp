#include "platform/sdl/lru_cache.h"

#include <gtest/gtest.h>

namespace qv::sdl {
namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedDownToItsBound) {
  LruCache<int> cache(100);
  cache.put("a", 1, 40);
  cache.put("b", 2, 40);
  ASSERT_NE(cache.find("a"), nullptr);  // "b" is now the oldest
  cache.put("c", 3, 40);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
  EXPECT_EQ(cache.bytes(), 80u);
  cache.put("a", 4, 10);  // replacing counts the new size only
  EXPECT_EQ(cache.bytes(), 50u);
  EXPECT_EQ(*cache.find("a"), 4);
}

TEST(LruCache, KeepsTheNewestEntryEvenWhenLargerThanTheBoundAndSkipsPinnedOnes) {
  LruCache<int> cache(100);
  cache.setPinned([](int v) { return v == 1; });
  cache.put("pinned", 1, 60);
  cache.put("old", 2, 30);
  cache.put("huge", 3, 500);
  EXPECT_NE(cache.find("pinned"), nullptr);
  EXPECT_EQ(cache.find("old"), nullptr);
  EXPECT_NE(cache.find("huge"), nullptr);
  cache.put("next", 4, 1);
  EXPECT_EQ(cache.find("huge"), nullptr);
  EXPECT_EQ(cache.bytes(), 61u);
}

}  // namespace
}  // namespace qv::sdl
