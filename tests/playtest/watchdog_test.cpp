#include "tools/playtest/watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qv::playtest {
namespace {

using namespace std::chrono_literals;

TEST(WatchdogDeathTest, ARunThatStopsProgressingIsEnded) {
  EXPECT_EXIT(
      {
        Watchdog dog(50ms, [](int line) { std::fprintf(stderr, "stopped at line %d\n", line); });
        dog.pet(7);
        for (;;) std::this_thread::sleep_for(10ms);  // a step that never returns
      },
      ::testing::ExitedWithCode(1), "stopped at line 7");
}

TEST(Watchdog, PettingKeepsItQuiet) {
  bool bitten = false;
  {
    Watchdog dog(200ms, [&bitten](int) { bitten = true; });
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(10ms);
      dog.pet(i);
    }
  }
  EXPECT_FALSE(bitten);
}

}  // namespace
}  // namespace qv::playtest
