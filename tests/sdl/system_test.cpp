#include "platform/sdl/system.h"

#include <gtest/gtest.h>

namespace qv::sdl {
namespace {

TEST(System, OpensOnlyPlainWebLinks) {
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example.org/store/apps/details?id=air.com.Plovix.Quorvels", true},
      {"http://walk.example.org/game/quorvels-3", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(isWebLink(url), ok) << url;
}

TEST(System, QuitIsRememberedAndTheVersionIsTheOneGiven) {
  SdlSystem system("1.2.3");
  EXPECT_EQ(system.version(), "1.2.3");
  EXPECT_FALSE(system.quitRequested());
  system.openUrl("file:///nothing");  // refused, without effect
  system.quit();
  EXPECT_TRUE(system.quitRequested());
}

}  // namespace
}  // namespace qv::sdl
