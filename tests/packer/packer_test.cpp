// The packer over the test package: what the timeline holds, the pictures it bakes, and its cache.
#include "tools/packer/packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <webp/decode.h>

#include <cmath>

#include "platform/package/package.h"
#include "temp_dir.h"

namespace qv::packer {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kTestLevel = QV_SOURCE_DIR "/tests/fixtures/testlevel";
const std::string kClick = "OggS-a-click";

struct Packed {
  PackResult result;
  std::unique_ptr<Package> package;
};

// Packs `layoutDir`/package.yaml into `work`/out with the cache `work`/cache.
Packed packInto(const TempDir& work, const std::string& layoutDir = kTestLevel) {
  work.write("sounds/quor_click.ogg", kClick);
  PackOptions options;
  options.outDir = (work / "out").string();
  options.cacheDir = (work / "cache").string();
  options.soundDirs = {(work / "sounds").string()};
  options.threads = 4;
  Packed p;
  p.result = pack({layoutDir + "/package.yaml"}, options);
  auto opened = Package::openFile((work / "out" / "testlevel.pack").string());
  if (auto* why = std::get_if<std::string>(&opened))
    ADD_FAILURE() << *why;
  else
    p.package = std::move(std::get<std::unique_ptr<Package>>(opened));
  return p;
}

// The children of `symbol` on `frame`, by instance name (the topmost of a name).
std::map<std::string, const Placement*> on(const Symbol& symbol, int frame) {
  std::map<std::string, const Placement*> out;
  for (const Placement& p : symbol.children)
    if (p.from <= frame && frame <= p.to) out[p.name] = &p;
  return out;
}

int frameOf(const Symbol& s, const std::string& label) {
  for (const auto& [l, f] : s.labels)
    if (l == label) return f;
  return 0;
}

class TestLevel : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    work_ = new TempDir();
    packed_ = new Packed(packInto(*work_));
  }
  static void TearDownTestSuite() {
    delete packed_;
    delete work_;
  }
  const Library& lib() const { return packed_->package->library(); }
  const Symbol& sym(const std::string& name) const {
    const Symbol* s = lib().find(name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  const Symbol& root() const { return sym(lib().root); }
  const Placement& child(const std::string& label, const std::string& name) const {
    auto children = on(root(), frameOf(root(), label));
    EXPECT_TRUE(children.count(name)) << label << " has no " << name;
    return *children.at(name);
  }
  static TempDir* work_;
  static Packed* packed_;
};
TempDir* TestLevel::work_ = nullptr;
Packed* TestLevel::packed_ = nullptr;

TEST_F(TestLevel, ScenesAreLabelledFramesAfterAnEmptyFirstOne) {
  EXPECT_EQ(lib().root, "gameMc");
  const std::vector<std::pair<std::string, int>> labels = {{"add", 2},   {"start", 3}, {"main1", 4},
                                                           {"zoom1", 5}, {"main2", 6}, {"cong", 7}};
  EXPECT_EQ(root().labels, labels);
  EXPECT_EQ(root().frames, 7);
  EXPECT_EQ(root().stops, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(on(root(), 1).empty());
}

TEST_F(TestLevel, AThingWithACloseUpGetsItsLinkAndItsCloseUp) {
  const Placement& box = child("main1", "box1");
  const Placement& link = child("main1", "zoom1");
  EXPECT_EQ(link.keys.front().pose, box.keys.front().pose);
  const Symbol& linkSymbol = sym(link.symbol);
  EXPECT_EQ(linkSymbol.hit.kind, HitShape::Kind::Rect);
  EXPECT_EQ(linkSymbol.hit.rect, (Rect{-120, -160, 240, 160}));  // the box's hit, about its origin
  EXPECT_FALSE(linkSymbol.picture);
  auto index = [&](const Placement& p) { return &p - root().children.data(); };
  EXPECT_GT(index(link), index(box)) << "the link lies over the thing";

  // The close-up: the room magnified, the same box at full size, the back arrow named after the room.
  const Symbol& zoom = root();
  const int f = frameOf(zoom, "zoom1");
  std::vector<const Placement*> shown;
  for (const Placement& p : zoom.children)
    if (p.from <= f && f <= p.to && p.name != "clock") shown.push_back(&p);  // the clock spans the scenes
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->symbol, child("main1", "").symbol) << "the room of main1";
  EXPECT_EQ(shown[0]->keys[0].pose.scaleX, 2);
  EXPECT_EQ(shown[1]->name, "box1");
  EXPECT_EQ(shown[1]->keys[0].pose.scaleX, 1);
  EXPECT_EQ(shown[2]->name, "main1");
  EXPECT_THAT(sym(shown[2]->symbol).picture->id, testing::StartsWith("pictures/"));

  // A room copy has the same form with pictures of half the pixels.
  const Symbol& near = sym(shown[1]->symbol);
  const Symbol& far = sym(box.symbol);
  EXPECT_EQ(far.labels, near.labels);
  EXPECT_EQ(near.picture->rect, far.picture->rect);
  EXPECT_EQ(near.picture->pixelWidth, 480);
  EXPECT_EQ(far.picture->pixelWidth, 240);
  EXPECT_NE(near.picture->id, far.picture->id);
}

TEST_F(TestLevel, PropsKeepTheirFramesPartsAndHeldThings) {
  const Symbol& box = sym(child("main1", "box1").symbol);
  EXPECT_EQ(box.labels, (std::vector<std::pair<std::string, int>>{{"closed", 1}, {"open", 2}}));
  auto closed = on(box, 1), open = on(box, 2);
  ASSERT_TRUE(closed.count("lid"));
  EXPECT_FALSE(closed.count("oc")) << "the key shows once the box is open";
  ASSERT_TRUE(open.count("oc"));
  // The lid turns about its hinge: the hinge is the lid's origin, placed at the hinge's spot.
  const Placement& lid = *closed["lid"];
  ASSERT_EQ(lid.keys.size(), 2u);
  EXPECT_EQ(lid.keys[0].pose.x, 20 - 120);
  EXPECT_EQ(lid.keys[0].pose.y, 50 - 160);
  EXPECT_EQ(lid.keys[1].frame, 2);
  EXPECT_EQ(lid.keys[1].pose.rotation, -60);
  EXPECT_EQ(sym(lid.symbol).picture->rect, (Rect{-20, -50, 240, 50}));
}

TEST_F(TestLevel, RepeatsPlaceTheirCopies) {
  const Placement& s1 = child("main2", "s1");
  const Placement& s4 = child("main2", "s4");
  EXPECT_NEAR(s1.keys[0].pose.y, 250 - 120, 1e-9);
  EXPECT_NEAR(s4.keys[0].pose.x, 400, 1e-9);
  EXPECT_NEAR(s4.keys[0].pose.y, 250 + 120, 1e-9);
  EXPECT_NEAR(s4.keys[0].pose.rotation, 180, 1e-9);
  EXPECT_NEAR(child("main2", "d3").keys[0].pose.x, 360 + 80, 1e-9);

  const Symbol& board = sym(child("main2", "board1").symbol);
  EXPECT_TRUE(board.denseBoard);
  auto cells = on(board, 1);
  ASSERT_TRUE(cells.count("c9"));
  EXPECT_EQ(cells["c6"]->keys[0].pose.x, 84);
  EXPECT_EQ(cells["c6"]->keys[0].pose.y, 42);

  const Symbol& counter = sym("counter");
  for (int f = 1; f <= 3; ++f) {
    auto shown = on(counter, f);
    ASSERT_TRUE(shown.count("digit"));
    EXPECT_EQ(sym(shown["digit"]->symbol).text->text, std::to_string(f));
  }
}

TEST_F(TestLevel, LayersItemsAndSounds) {
  int clocks = 0;
  for (const Placement& p : root().children)
    if (p.name == "clock") {
      ++clocks;
      EXPECT_EQ(p.from, frameOf(root(), "main1"));
      EXPECT_EQ(p.to, frameOf(root(), "main2"));
    }
  EXPECT_EQ(clocks, 1) << "one instance across the scenes";
  EXPECT_EQ(sym("clock").text->text, "0:0");

  const Symbol& items = sym("items");
  EXPECT_EQ(items.frames, 2);
  for (int kind = 1; kind <= 2; ++kind) {
    auto shown = on(items, kind);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(sym(shown.begin()->second->symbol).picture->rect, (Rect{-50, -50, 100, 100}))
        << "centred on its origin";
  }

  ASSERT_NE(packed_->package->soundFile("quor_click"), nullptr);
  auto click = packed_->package->read(*packed_->package->soundFile("quor_click"));
  EXPECT_EQ(click, Bytes(kClick.begin(), kClick.end()));
}

TEST_F(TestLevel, EveryPictureIsAWebpOfItsStatedSize) {
  std::set<std::string> pictures;
  for (const auto& [name, s] : lib().symbols) {
    if (!s.picture) continue;
    pictures.insert(s.picture->id);
    auto bytes = packed_->package->read(s.picture->id);
    ASSERT_TRUE(bytes) << s.picture->id;
    WebPBitstreamFeatures features;
    ASSERT_EQ(WebPGetFeatures(bytes->data(), bytes->size(), &features), VP8_STATUS_OK) << name;
    EXPECT_EQ(features.width, s.picture->pixelWidth) << name;
    EXPECT_EQ(features.height, s.picture->pixelHeight) << name;
    // What has transparent parts keeps them; an opaque backdrop needs no alpha.
    if (name == "knob" || name.rfind("item_", 0) == 0) EXPECT_TRUE(features.has_alpha) << name;
    EXPECT_LE(s.picture->pixelWidth, std::lround(s.picture->rect.w * 2)) << "at most 2 pixels a unit";
  }
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(packed_->result.bake.pictures));
}

TEST(Packer, EachGivesACopyFieldsOfItsOwn) {
  TempDir work;
  work.write("level/package.yaml", R"(package: testlevel
kit: )" + kTestLevel + R"(/kit
scenes:
  main1:
    things:
      - name: "k{i}"
        is: knob
        at: [100, 100]
        row: {count: 3, step: [60, 0]}
        each: [{}, {at: [400, 400], rotate: 45}, {scale: 2}]
)");
  Packed p = packInto(work, (work / "level").string());
  ASSERT_TRUE(p.package);
  const Symbol& root = *p.package->library().find("gameMc");
  auto shown = on(root, 2);
  EXPECT_EQ(shown["k1"]->keys[0].pose.x, 100);
  EXPECT_EQ(shown["k2"]->keys[0].pose.x, 400) << "an `at` of its own is not moved along the row";
  EXPECT_EQ(shown["k2"]->keys[0].pose.rotation, 45);
  EXPECT_EQ(shown["k3"]->keys[0].pose.x, 220);
  EXPECT_EQ(shown["k3"]->keys[0].pose.scaleX, 2);
  EXPECT_EQ(shown["k1"]->symbol, shown["k3"]->symbol) << "one symbol for one prop at full size";
}

TEST(Packer, BakesEachPictureOnceAndWritesTheSameBytesAgain) {
  TempDir work;
  Packed first = packInto(work);
  EXPECT_GT(first.result.bake.baked, 0);
  EXPECT_EQ(first.result.bake.baked, first.result.bake.pictures);
  auto bytes = [&] {
    std::ifstream in(work / "out" / "testlevel.pack", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string before = bytes();

  Packed again = packInto(work);
  EXPECT_EQ(again.result.bake.baked, 0);
  EXPECT_EQ(bytes(), before);

  // A copy of the level with one SVG changed: that picture alone is baked again.
  TempDir edited;
  fs::copy(kTestLevel, edited.path() / "level", fs::copy_options::recursive);
  std::ifstream original(kTestLevel + "/kit/props/star.svg");
  std::string text((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
  text.replace(text.find("url(#gem)"), 9, "url(#brass)");
  edited.write("level/kit/props/star.svg", text);
  Packed changed = packInto(work, (edited.path() / "level").string());
  EXPECT_EQ(changed.result.bake.baked, 1);
}

// Every picture that cannot be baked is named, not only the first that a thread came to.
TEST(Packer, ReportsEveryPictureThatCannotBeBaked) {
  TempDir work;
  work.write("level/a.svg", R"(<svg viewBox="0 0 50 50"><rect width="10"</svg>)");
  work.write("level/b.svg", R"(<svg viewBox="0 0 60 50"><circle r=</svg>)");
  work.write("level/fine.svg", R"(<svg viewBox="0 0 50 50"><rect width="10" height="10"/></svg>)");
  const std::string layout = work.write("level/package.yaml", "package: broken\nkit: " + kTestLevel +
                                                                  "/kit\nscenes:\n  main1:\n    things:\n"
                                                                  "      - {svg: a.svg}\n"
                                                                  "      - {svg: fine.svg}\n"
                                                                  "      - {svg: b.svg}\n");
  PackOptions options;
  options.outDir = (work / "out").string();
  options.cacheDir = (work / "cache").string();
  options.threads = 1;
  try {
    pack({layout}, options);
    FAIL() << "a package with broken pictures was written";
  } catch (const SourceError& e) {
    EXPECT_THAT(e.faults(), testing::ElementsAre(testing::HasSubstr("a.svg: librsvg cannot"),
                                                 testing::HasSubstr("b.svg: librsvg cannot")));
  }
  EXPECT_FALSE(fs::exists(work / "out" / "broken.pack"));
}

// A build or a test runner that gives the packer fewer cores than the machine has is obeyed.
TEST(Packer, BakesOnTheCoresItIsGiven) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int given = coresGiven();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(coresGiven(), CPU_COUNT(&all));
}

}  // namespace
}  // namespace qv::packer
