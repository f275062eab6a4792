// Reading SVG as text: the root's viewBox (or its width and height), and the materials that
// url(#id) and href="#id" bring into a picture.
#include "tools/packer/svg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "temp_dir.h"

namespace qv::packer {
namespace {

struct BoxCase {
  const char* svg;
  std::optional<Rect> box;
};

TEST(Svg, TheRootGivesTheBox) {
  const BoxCase cases[] = {
      {R"(<svg viewBox="0 0 300 200"><rect/></svg>)", Rect{0, 0, 300, 200}},
      {R"(<?xml version="1.0"?><svg xmlns="x" viewBox = '-10,5, 40,20'>)", Rect{-10, 5, 40, 20}},
      {R"(<svg stroke-width="3" width="120px" height="80">)", Rect{0, 0, 120, 80}},
      {R"(<svg width="100%" height="80"></svg>)", std::nullopt},
      {R"(<svg viewBox="0 0 0 10">)", std::nullopt},  // a viewBox without an area is none
      {R"(<svgx viewBox="0 0 1 1"><svg viewBox="0 0 5 6">)", Rect{0, 0, 5, 6}},
      {R"(<svg><g viewBox="0 0 1 1"/></svg>)", std::nullopt},  // only the root's own tag counts
      {"no svg here", std::nullopt},
  };
  for (const BoxCase& c : cases) {
    const auto box = viewBox(c.svg);
    ASSERT_EQ(box.has_value(), c.box.has_value()) << c.svg;
    if (box) {
      EXPECT_EQ(box->x, c.box->x) << c.svg;
      EXPECT_EQ(box->y, c.box->y) << c.svg;
      EXPECT_EQ(box->w, c.box->w) << c.svg;
      EXPECT_EQ(box->h, c.box->h) << c.svg;
    }
  }
}

class Complete : public testing::Test {
 protected:
  void SetUp() override {
    dir_.write("materials/m.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>)"
               R"(<linearGradient id="wood"/><pattern id="grain"/>)"
               R"(<filter id="rough"><feImage href="#grain"/></filter><radialGradient id="glow"/>)"
               R"(</defs></svg>)");
    materials_.load((dir_ / "materials").string());
  }
  test::TempDir dir_;
  Materials materials_;
};

TEST_F(Complete, BringsInWhatIsNamedAndWhatThatUses) {
  const std::string svg =
      "<svg viewBox=\"0 0 1 1\">\n"
      "<rect fill=\"url( '#wood' )\" filter='url(#rough)'/>\n"
      "<use xlink:href=\"#own\"/><circle id=\"own\" fill=\"url(#own)\"/></svg>";
  const std::string out = materials_.complete(svg, "a.svg");
  EXPECT_THAT(out, testing::StartsWith("<svg viewBox=\"0 0 1 1\"><defs"));
  for (const char* id : {"wood", "rough", "grain"})
    EXPECT_THAT(out, testing::HasSubstr("id=\"" + std::string(id)));
  EXPECT_THAT(out, testing::Not(testing::HasSubstr("glow")));
  EXPECT_EQ(materials_.complete("<svg><rect fill=\"red\" stroke-width=\"2\"/></svg>", "b.svg"),
            "<svg><rect fill=\"red\" stroke-width=\"2\"/></svg>");
}

// The reference forms at their edges: what is taken for a reference, and what is not.
TEST_F(Complete, TakesExactlyTheReferenceForms) {
  struct Case {
    const char* body;
    std::set<std::string> brought;
  };
  const Case cases[] = {
      {R"s(<rect fill="url(#wood)"/>)s", {"wood"}},
      {"<rect fill=\"url(\t'#wood\"\n)\"/>", {"wood"}},  // spaces and either quote around the id
      {R"s(<rect fill="url(#wood b)"/>)s", {}},          // an id ends at a space, then ')' must come
      {R"s(<rect fill="url(wood)"/><rect fill="url()"/><rect fill="url(#)"/>)s", {}},
      {R"s(<rect fill="url(#wood"/>)s", {}},  // no closing parenthesis
      {R"s(<use xlink:href = '#grain'/>)s", {"grain"}},
      {R"s(<use href="#grain'/>)s", {"grain"}},  // the value ends at a quote of either kind
      {R"s(<use href="#"/><use href="grain"/><use href='#grain/>)s", {}},
      {R"s(<rect filter="url(#rough)"/>)s", {"rough", "grain"}},  // and what the material uses
      {R"s(<g id="wood"/><rect fill="url(#wood)"/>)s", {}},       // the picture's own id
      {R"s(<g data-id="wood"/><g id=""/><rect fill="url(#wood)"/>)s", {"wood"}},  // not an id of its own
      {R"s(<g id='glow'/><g  id = "wood"/><rect fill="url(#wood)" stroke="url(#glow)"/>)s", {}},
  };
  const std::string root = "<svg viewBox=\"0 0 1 1\">";
  for (const Case& c : cases) {
    const std::string svg = root + c.body + "</svg>";
    const std::string out = materials_.complete(svg, "t.svg");
    const std::string defs = out.substr(root.size(), out.size() - svg.size());  // what came in
    std::set<std::string> brought;
    for (const char* id : {"wood", "grain", "rough", "glow"})
      if (defs.find("id=\"" + std::string(id) + "\"") != std::string::npos) brought.insert(id);
    EXPECT_EQ(brought, c.brought) << c.body;
  }
}

TEST_F(Complete, RefusesAnUnknownMaterialAtItsLine) {
  try {
    materials_.complete("<svg>\n<rect/>\n<rect fill=\"url(#nowhere)\"/></svg>", "c.svg");
    FAIL() << "an unknown material was taken";
  } catch (const SourceError& e) {
    EXPECT_THAT(e.faults(), testing::ElementsAre("c.svg:3: unknown material \"nowhere\""));
  }
}

}  // namespace
}  // namespace qv::packer
