#include "app/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace qv::app {
namespace {

Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quorvels");
  return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, TakesTheDocumentedOptions) {
  const auto dir = std::filesystem::temp_directory_path().string();
  Parsed p = parse({"--headless", "--storage", dir.c_str(), "--asset-host", "https://assets.example.org/q/"});
  ASSERT_TRUE(p.options) << p.text;
  EXPECT_TRUE(p.options->headless);
  EXPECT_EQ(p.options->storage, dir);
  EXPECT_EQ(p.options->assetHost, "https://assets.example.org/q/");
  p = parse({});
  ASSERT_TRUE(p.options);
  EXPECT_FALSE(p.options->headless);
  EXPECT_TRUE(p.options->storage.empty());
  EXPECT_TRUE(p.options->assetHost.empty());
  EXPECT_EQ(p.options->renderer, RendererOption::Automatic);
  for (auto [name, renderer] :
       {std::pair{"gl", RendererOption::Gl}, std::pair{"software", RendererOption::Software},
        std::pair{"Auto", RendererOption::Automatic}}) {
    p = parse({"--renderer", name});
    ASSERT_TRUE(p.options) << name << ": " << p.text;
    EXPECT_EQ(p.options->renderer, renderer) << name;
  }
  p = parse({"--storage=/no/such/folder/yet", "--asset-host=file:///opt/quorvels/packages/"});
  ASSERT_TRUE(p.options) << p.text;  // a folder that is missing is made when the app starts
}

TEST(Options, HelpListsTheOptionsAndLeavesWithStatusZero) {
  const Parsed p = parse({"--help"});
  EXPECT_FALSE(p.options);
  EXPECT_EQ(p.status, 0);
  for (const char* name : {"--headless", "--storage", "--asset-host", "--renderer", "--help"}) {
    EXPECT_NE(p.text.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(p.text.find("--demo"), std::string::npos);  // test options stay out of the help
}

TEST(Options, ABadOptionOrValueLeavesWithStatusTwoAndOneLineNamingIt) {
  const auto file = std::filesystem::temp_directory_path() / ("options-" + std::to_string(::getpid()));
  std::ofstream(file) << "x";
  struct Case {
    std::vector<const char*> args;
    std::string named;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"levels"}, "levels"},
      {{"--storage"}, "--storage"},
      {{"--storage", file.c_str()}, "--storage"},
      {{"--asset-host", "ftp://x.example.org"}, "--asset-host"},
      {{"--asset-host", "assets"}, "--asset-host"},
      {{"--run-for", "soon", "--headless"}, "--run-for"},
      {{"--run-for", "100"}, "--run-for"},
      {{"--renderer", "vulkan"}, "--renderer"},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_FALSE(p.options) << c.named;
    EXPECT_EQ(p.status, 2) << c.named;
    EXPECT_NE(p.text.find(c.named), std::string::npos) << p.text;
    EXPECT_EQ(p.text.find('\n'), std::string::npos) << p.text;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace qv::app
