#include <gtest/gtest.h>

#include <cmath>

#include "fakes.h"
#include "shell/version_check.h"

namespace qv {
namespace {

TEST(VersionNumber, AWholeTextIsOneDecimalNumberOrNotANumber) {
  struct Case {
    const char* text;
    double value;  // NAN: not a number
  };
  const Case cases[] = {{"3", 3},    {" 1.5\n", 1.5}, {"", 0},      {"  ", 0},         {"-2", -2},
                        {".5", 0.5}, {"2.", 2},       {"1e2", 100}, {"1.0.3", NAN},    {"1,5", NAN},
                        {"v2", NAN}, {"0x10", NAN},   {"1 2", NAN}, {"Infinity", NAN}, {"+", NAN},
                        {"1e", NAN}, {".", NAN}};
  for (const auto& c : cases) {
    double value = readVersionNumber(c.text);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(value)) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(UpdateDescriptor, TheNoticeShowsOnlyForAStrictlyHigherNumber) {
  struct Case {
    const char* app;
    const char* descriptor;
    bool shows;
  };
  const Case cases[] = {
      {"2", R"(<versions><New id="3"/></versions>)", true},
      {"1.5", R"(<v><New id="1.5"/></v>)", false},
      {"1.5", R"(<v><New id=" 1.6 "/></v>)", true},
      {"1.0.3", R"(<v><New id="99"/></v>)", false},
      {"2", R"(<v><New id="1.0.3"/></v>)", false},
      {"0", R"(<v><Old id="9"/></v>)", false},
      {"0", R"(<v><New/></v>)", false},
      {"0", R"(<v><x><New id="9"/></x></v>)", false},  // only a child of the root counts
      {"1", R"(<?xml version="1.0"?><root xmlns="urn:x"><New id="2">text</New></root>)", true},
      {"-1", R"(<v><New id="9")", false},  // not well-formed: hidden even for a low version
      {"-1", "", false},
      {"-1", "not xml at all", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(newerVersionOffered(c.app, test::bytesOf(c.descriptor)), c.shows)
        << c.app << " vs " << c.descriptor;
  }
}

TEST(UpdateDescriptor, HostileDocumentsAreReadAsDataOnly) {
  // Entities of a document type are neither expanded nor fetched.
  const char* bomb = R"(<?xml version="1.0"?>
<!DOCTYPE v [<!ENTITY a "9999999"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c SYSTEM "file:///etc/passwd">]>
<v><New id="&b;"/><Other>&c;</Other></v>)";
  auto offered = offeredVersion(test::bytesOf(bomb));
  ASSERT_TRUE(offered);
  EXPECT_EQ(*offered, "&b;");
  EXPECT_FALSE(newerVersionOffered("1", test::bytesOf(bomb)));
  // Nesting as deep as the size bound allows.
  std::string deep;
  while (deep.size() + 7 < kDescriptorLimit / 2) deep += "<a>";
  deep = "<v>" + deep;
  EXPECT_FALSE(newerVersionOffered("-5", test::bytesOf(deep)));
  // Bytes that are no text at all.
  Bytes noise(4096);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  EXPECT_FALSE(newerVersionOffered("-5", noise));
}

}  // namespace
}  // namespace qv
