#include "shell/settings.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/build_settings.h"

namespace qv {
namespace {

struct HostCase {
  const char* text;
  HostKind kind;
  const char* expected;  // null: refused
};

TEST(Settings, HostsAreTakenOnlyInASafeForm) {
  const HostCase cases[] = {
      {"https://cdn.example.org", HostKind::Packages, "https://cdn.example.org"},
      {"http://127.0.0.1:8080/", HostKind::Packages, "http://127.0.0.1:8080"},
      {"http://h.example/base//", HostKind::Packages, "http://h.example/base"},
      {"file:///opt/quorvels/packages", HostKind::Packages, "file:///opt/quorvels/packages"},
      {"file:///", HostKind::Packages, nullptr},
      {"file://server/share", HostKind::Packages, nullptr},
      {"file:///opt/packages", HostKind::Page, nullptr},
      {"ftp://h.example", HostKind::Packages, nullptr},
      {"javascript:alert(1)", HostKind::Page, nullptr},
      {"https://", HostKind::Page, nullptr},
      {"https:///path", HostKind::Page, nullptr},
      {"https://h.example/a b", HostKind::Page, nullptr},
      {"https://h.example/?x=1", HostKind::Page, nullptr},
      {"https://h.example/#top", HostKind::Page, nullptr},
      {"https://h.example\n", HostKind::Page, nullptr},
      {"", HostKind::Page, nullptr},
  };
  for (const auto& c : cases) {
    auto host = normaliseHost(c.text, c.kind);
    if (c.expected) {
      EXPECT_EQ(host, std::optional<std::string>(c.expected)) << c.text;
    } else {
      EXPECT_FALSE(host) << c.text;
    }
  }
}

TEST(Settings, DefaultsServeTheGameFromThePackagesBesideTheApp) {
  test::MemoryStorage storage;
  std::string problems;
  auto settings = resolveSettings("/opt/quorvels/packages", "1.5", storage, {}, &problems);
  EXPECT_EQ(settings.packagesUrl, "file:///opt/quorvels/packages");
  EXPECT_EQ(settings.assetHost, settings.packagesUrl);
  EXPECT_EQ(settings.walkthroughHost, kDefaultWalkthroughHost);
  EXPECT_EQ(settings.storeHost, kDefaultStoreHost);
  EXPECT_EQ(settings.appVersion, "1.5");
  EXPECT_EQ(problems, "");
}

TEST(Settings, TheCommandLineWinsOverTheFileWhichWinsOverDefaults) {
  test::MemoryStorage storage;
  storage.put(kSettingsFile,
              R"({"asset-host": "http://file.example/", "store-host": "https://shop.example"})");
  SettingsOverrides cli;
  cli.assetHost = "http://127.0.0.1:9000";
  auto settings = resolveSettings("/p", "1", storage, cli);
  EXPECT_EQ(settings.assetHost, "http://127.0.0.1:9000");
  EXPECT_EQ(settings.storeHost, "https://shop.example");
  EXPECT_EQ(settings.walkthroughHost, kDefaultWalkthroughHost);
}

TEST(Settings, UnusableValuesAreDroppedWithASentenceAndTheRestKept) {
  test::MemoryStorage storage;
  storage.put(kSettingsFile,
              R"({"asset-host": 12, "walkthrough-host": "file:///etc", "store-host": "https://s.example"})");
  SettingsOverrides cli;
  cli.storeHost = "not an address";
  std::string problems;
  auto settings = resolveSettings("/p", "1", storage, cli, &problems);
  EXPECT_EQ(settings.assetHost, "file:///p");
  EXPECT_EQ(settings.walkthroughHost, kDefaultWalkthroughHost);
  EXPECT_EQ(settings.storeHost, "https://s.example");
  EXPECT_NE(problems.find("\"asset-host\""), std::string::npos);
  EXPECT_NE(problems.find("\"walkthrough-host\""), std::string::npos);
  EXPECT_NE(problems.find("--store-host"), std::string::npos);

  for (const char* broken : {"{\"asset-host\": ", "[1, 2]", "\xff\xfe"}) {
    storage.put(kSettingsFile, broken);
    problems.clear();
    EXPECT_EQ(resolveSettings("/p", "1", storage, {}, &problems).assetHost, "file:///p") << broken;
    EXPECT_FALSE(problems.empty()) << broken;
  }
}

TEST(Settings, FileUrlsEscapeEverythingButPlainPathCharacters) {
  EXPECT_EQ(fileUrl("/home/a b/Quorvels#1/packages"), "file:///home/a%20b/Quorvels%231/packages");
  EXPECT_EQ(fileUrl("/x/\xc3\xa9?"), "file:///x/%C3%A9%3F");
}

TEST(Settings, AFileUrlGivesBackItsPathAndNothingElseDoes) {
  for (const char* path : {"/home/a b/Quorvels#1/packages", "/x/\xc3\xa9?", "/"})
    EXPECT_EQ(filePath(fileUrl(path)), path);
  EXPECT_EQ(filePath("file:///x/%c3%a9"), "/x/\xc3\xa9");
  for (const char* other :
       {"https://a.test/x", "file://server/share", "file://", "file:///a%2", "file:///a%zz", "file:///a%00b"})
    EXPECT_EQ(filePath(other), std::nullopt) << other;
}

}  // namespace
}  // namespace qv
