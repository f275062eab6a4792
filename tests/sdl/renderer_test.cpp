#include "platform/sdl/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/sdl/canvas.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_ptr.h"
#include "sdl/memory_pictures.h"

namespace qv::sdl {
namespace {

using test::MemoryFiles;
using test::picture;
using test::solidWebp;

Bytes webpOf(const std::vector<std::uint8_t>& px, int w, int h) {
  return encodeWebp(w, h, px.data());
}

// Every texel told apart from its neighbours: red grows across, green down, blue in a checker.
Bytes patternWebp(int w, int h) {
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px.insert(px.end(),
                {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>(y * 255 / (h - 1)),
                 static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0), 255});
    }
  }
  return webpOf(px, w, h);
}

std::uint32_t rgb(std::uint32_t pixel) {
  return pixel >> 8;
}

int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xff);
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.files["red.webp"] = solidWebp(0xff0000ff);
    files.files["blue.webp"] = solidWebp(0x0000ffff);
  }
  MemoryFiles files;
};

TEST_F(RendererTest, StretchesPicturesOverTheCanvasInBothDirections) {
  for (auto [w, h] : {std::pair{800, 500}, std::pair{400, 1000}}) {
    Canvas canvas(w, h);
    canvas.draw({picture(files, "red.webp", {400, 0, 400, 250})});
    const int qx = w / 4;
    const int qy = h / 4;
    EXPECT_EQ(rgb(canvas.pixel(3 * qx, qy)), 0xff0000u) << w << "x" << h;  // inside the top right quarter
    EXPECT_EQ(rgb(canvas.pixel(qx, qy)), 0u) << w << "x" << h;
    EXPECT_EQ(rgb(canvas.pixel(3 * qx, 3 * qy)), 0u) << w << "x" << h;
  }
}

TEST_F(RendererTest, DrawsBottomFirstWithAlphaAndRotatedCorners) {
  Canvas canvas;
  DrawItem diamond = picture(files, "blue.webp", {});
  diamond.corners[0] = {600, 100};
  diamond.corners[1] = {700, 200};
  diamond.corners[2] = {600, 300};
  diamond.corners[3] = {500, 200};
  canvas.draw({picture(files, "red.webp", {0, 0, 200, 200}),
               picture(files, "blue.webp", {100, 100, 200, 200}),
               picture(files, "red.webp", {0, 300, 100, 100}, 0.5), diamond});
  EXPECT_EQ(rgb(canvas.pixel(50, 50)), 0xff0000u);
  EXPECT_EQ(rgb(canvas.pixel(150, 150)), 0x0000ffu);  // the later item lies on top
  EXPECT_NEAR(channel(canvas.pixel(50, 350), 24), 128, 3);
  EXPECT_EQ(rgb(canvas.pixel(600, 200)), 0x0000ffu);  // the diamond's centre
  EXPECT_EQ(rgb(canvas.pixel(510, 110)), 0u);         // outside it, within its bounding box
}

// What a package may hold under a picture's name that is not the picture it declares. Each is
// left out, said once on standard error, and neither read nor decoded again.
TEST_F(RendererTest, APictureThatCannotBeDrawnIsMissingAndSaidOnce) {
  std::vector<std::uint8_t> green(4 * 4 * 4, 0);
  for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  files.files["broken.webp"] = Bytes{1, 2, 3};
  files.files["png.webp"] = encodePng(4, 4, green.data());
  files.files["small.webp"] = solidWebp(0x00ff00ff, 4, 4);
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"absent.webp", "the package cannot read it"},
      {"broken.webp", "cut short"},
      {"png.webp", "not a WebP picture"},
      {"small.webp", "4 x 4 pixels where its package declares 8 x 8"},
  };
  Canvas canvas;
  for (int round = 0; round < 3; ++round) {
    testing::internal::CaptureStderr();
    DrawList items;
    for (const Case& c : cases) items.push_back(picture(files, c.name, {0, 0, 800, 500}));
    canvas.draw(items);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const Case& c : cases) {
      const std::string line = std::string("picture ") + c.name + " is not drawn: ";
      EXPECT_EQ(said.find(line) != std::string::npos, round == 0) << c.name << " in round " << round;
      if (round == 0) EXPECT_NE(said.find(c.why), std::string::npos) << said;
    }
  }
  EXPECT_EQ(rgb(canvas.pixel(400, 250)), 0u);
  for (const Case& c : cases) EXPECT_EQ(files.reads[c.name], 1) << c.name;
}

TEST_F(RendererTest, GlowsLieAroundThePictureOrAlongItsInsideEdge) {
  Canvas canvas;
  DrawItem outer = picture(files, "blue.webp", {100, 100, 100, 100});
  outer.glowColor = 0x00ff00ff;
  outer.glowStrength = 2;
  files.files["fine.webp"] = solidWebp(0x0000ffff, 100, 100);  // a rim needs the pixels to draw it
  DrawItem inner = picture(files, "fine.webp", {500, 100, 100, 100}, 1, 100, 100);
  inner.glowColor = 0x00ff00ff;
  inner.glowInner = true;
  inner.glowStrength = 1;
  inner.glowBlurX = 20;  // reaching further in across than down
  inner.glowBlurY = 4;
  canvas.draw({outer, inner});
  EXPECT_GT(channel(canvas.pixel(97, 150), 16), 60);  // just left of the picture: green
  EXPECT_EQ(rgb(canvas.pixel(150, 150)), 0x0000ffu);  // the picture itself unchanged
  EXPECT_EQ(rgb(canvas.pixel(130, 130)), 0x0000ffu);
  EXPECT_EQ(rgb(canvas.pixel(300, 150)), 0u);           // far from it: nothing
  EXPECT_GT(channel(canvas.pixel(501, 150), 16), 100);  // the inner glow lies along the edge
  EXPECT_GT(channel(canvas.pixel(598, 150), 16), 100);
  EXPECT_GT(channel(canvas.pixel(550, 100), 16), 100);
  EXPECT_GT(channel(canvas.pixel(504, 150), 16), 30);  // and fades inwards
  EXPECT_LT(channel(canvas.pixel(550, 104), 16), 10);  // sooner downwards
  EXPECT_EQ(rgb(canvas.pixel(550, 150)), 0x0000ffu);   // leaving the middle as it was
  EXPECT_EQ(rgb(canvas.pixel(497, 150)), 0u);          // and nothing outside
}

// The first column, counted from the left, that holds a lit pixel in the given rows; -1 if none.
int firstLitColumn(const Canvas& c, int top, int bottom) {
  for (int x = 0; x < c.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (rgb(c.pixel(x, y)) != 0) return x;
    }
  }
  return -1;
}

TEST_F(RendererTest, TextIsDrawnInsideItsBoxWithItsAlignment) {
  TextStyle left{"", {0, 0, 400, 40}, 30, 0xffffffff, TextStyle::Align::Left, false};
  TextStyle right = left;
  right.align = TextStyle::Align::Right;
  right.bold = true;
  auto text = [](const TextStyle& style, double y) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.style = &style;
    item.text = "Infinity";
    item.corners[0] = {100, y};
    item.corners[1] = {500, y};
    item.corners[2] = {500, y + 40};
    item.corners[3] = {100, y + 40};
    return item;
  };
  Canvas canvas;
  canvas.draw({text(left, 100), text(right, 300)});
  const int leftStart = firstLitColumn(canvas, 100, 140);
  const int rightStart = firstLitColumn(canvas, 300, 340);
  EXPECT_GE(leftStart, 100);
  EXPECT_LT(leftStart, 110);
  EXPECT_GT(rightStart, 300);
  EXPECT_LT(rightStart, 500);
  EXPECT_EQ(firstLitColumn(canvas, 0, 95), -1);
  EXPECT_EQ(firstLitColumn(canvas, 145, 295), -1);
}

TEST_F(RendererTest, SavesWhatItDrewAsPng) {
  Canvas canvas(80, 50);
  canvas.draw({picture(files, "red.webp", {0, 0, 400, 500})});
  const auto path =
      std::filesystem::temp_directory_path() / ("canvas-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(canvas.savePng(path.string()));
  SDL_Surface* back = IMG_Load(path.string().c_str());
  std::filesystem::remove(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 80);
  EXPECT_EQ(back->h, 50);
  SDL_FreeSurface(back);
  std::string error;
  EXPECT_FALSE(canvas.savePng("/nonexistent-folder/x.png", &error));
  EXPECT_FALSE(error.empty());
}

// The same item drawn by SDL's software renderer with its whole quad handed over, as it was
// before quads were cut to the output: what the canvas must still show.
std::vector<std::uint32_t> drawnUncut(const Bytes& webp, const DrawItem& item) {
  sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGBA32));
  sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
  std::string why;
  sdl::SurfacePtr decoded = decodePicture(webp, {16, 10}, {16, 10}, why);
  CachedTexture t = makeTexture(r.get(), decoded.get());
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = {{static_cast<float>(item.corners[i].x), static_cast<float>(item.corners[i].y)},
            {255, 255, 255, 255},
            kUv[i]};
  }
  SDL_SetRenderDrawColor(r.get(), 0, 0, 0, 255);
  SDL_RenderClear(r.get());
  SDL_RenderGeometry(r.get(), t.texture.get(), v, 4, kIndices, 6);
  SDL_RenderPresent(r.get());
  std::vector<std::uint32_t> out;
  for (int y = 0; y < 500; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
    for (int x = 0; x < 800; ++x) {
      const auto* p = row + 4 * x;
      out.push_back(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]);
    }
  }
  return out;
}

TEST_F(RendererTest, CuttingQuadsToTheOutputLeavesWhatIsSeenAsItWas) {
  files.files["pattern.webp"] = patternWebp(16, 10);
  // A picture wholly on the stage is drawn exactly as it was. A cut one may have a texel's edge
  // one pixel over (its corners round to pixels anew) and a pixel on the diagonal between its
  // two triangles fall to the other one.
  struct Case {
    const char* name;
    Point corners[4];
    bool exact;
  };
  const Case cases[] = {
      {"rotated, on the stage", {{300, 50}, {600, 150}, {500, 450}, {200, 350}}, true},
      {"a magnified close-up",
       {{-1610.5, -1003.25}, {2401.5, -1003.25}, {2401.5, 1497.5}, {-1610.5, 1497.5}},
       false},
      {"rotated, partly off", {{400, -250}, {900, 250}, {400, 750}, {-100, 250}}, false},
      {"mirrored, across the left edge", {{100.5, 100}, {-300, 100}, {-300, 400}, {100.5, 400}}, false},
      {"upside down, magnified", {{-1000, 1300.5}, {1700, 1300.5}, {1700, -500}, {-1000, -500}}, false},
      {"rotated and magnified", {{400, -1750}, {2400, 250}, {400, 2250}, {-1600, 250}}, false},
      {"turned a little, magnified", {{-700, -900}, {1900, -600}, {1600, 1400}, {-1000, 1100}}, false},
  };
  for (const Case& c : cases) {
    DrawItem item = picture(files, "pattern.webp", {}, 1, 16, 10);
    std::copy(std::begin(c.corners), std::end(c.corners), item.corners);
    Canvas canvas;
    canvas.draw({item});
    const std::vector<std::uint32_t> expected = drawnUncut(files.files["pattern.webp"], item);
    const int slack = c.exact ? 0 : 1;      // pixels
    const int tolerance = c.exact ? 0 : 2;  // per channel
    // Each pixel against the nearest match among the reference's pixel and its neighbours.
    auto want = [&](int x, int y) {
      return expected[static_cast<std::size_t>(std::clamp(y, 0, 499) * 800 + std::clamp(x, 0, 799))];
    };
    int worst = 0;
    int off = 0;  // pixels beyond the tolerance
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 800; ++x) {
        const std::uint32_t got = canvas.pixel(x, y);
        int best = 255;
        for (int dy = -slack; dy <= slack; ++dy) {
          for (int dx = -slack; dx <= slack; ++dx) {
            int d = 0;
            for (int shift : {8, 16, 24})
              d = std::max(d, std::abs(channel(got, shift) - channel(want(x + dx, y + dy), shift)));
            best = std::min(best, d);
          }
        }
        worst = std::max(worst, best);
        off += best > tolerance;
      }
    }
    EXPECT_LE(off, c.exact ? 0 : 1) << c.name << ": worst " << worst;
  }
}

// Texels of every colour and alpha: red across, green down, alpha falling to a quarter at the
// right edge, so that blending over what lies below shows any difference.
Bytes translucentWebp(int w, int h) {
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px.insert(px.end(),
                {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>(y * 255 / (h - 1)),
                 static_cast<std::uint8_t>(90), static_cast<std::uint8_t>(255 - x * 190 / (w - 1))});
    }
  }
  return webpOf(px, w, h);
}

// A frame drawn over the last one, only where it changed, against the same frame drawn whole
// on a fresh canvas: pixel for pixel.
class IncrementalTest : public RendererTest {
 protected:
  static constexpr int kW = 613;  // a stretch that falls between pixels
  static constexpr int kH = 383;

  void SetUp() override {
    RendererTest::SetUp();
    files.files["backdrop.webp"] = patternWebp(40, 25);
    files.files["layer.webp"] = translucentWebp(30, 14);
    files.files["thing.webp"] = translucentWebp(9, 11);
    files.files["thing2.webp"] = patternWebp(7, 7);
    files.files["big.webp"] = patternWebp(64, 40);
  }

  // A picture item at the size its file has.
  DrawItem pic(const std::string& name, Rect r, double alpha = 1) const {
    static const std::map<std::string, std::pair<int, int>> sizes{
        {"backdrop.webp", {40, 25}}, {"layer.webp", {30, 14}}, {"thing.webp", {9, 11}},
        {"thing2.webp", {7, 7}},     {"blue.webp", {8, 8}},    {"big.webp", {64, 40}}};
    const auto [w, h] = sizes.at(name);
    return picture(files, name, r, alpha, w, h);
  }

  void step(const std::string& what, const DrawList& items) {
    incremental.draw(items);
    Canvas whole(kW, kH);
    whole.draw(items);
    int differ = 0;
    std::string first;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (incremental.pixel(x, y) == whole.pixel(x, y)) continue;
        if (differ++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    EXPECT_EQ(differ, 0) << what << first;
  }

  DrawItem text(const std::string& line, Point at) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.package = &files;
    item.style = &style;
    item.text = line;
    item.corners[0] = at;
    item.corners[1] = {at.x + 220, at.y};
    item.corners[2] = {at.x + 220, at.y + 30};
    item.corners[3] = {at.x, at.y + 30};
    return item;
  }

  // A room: its backdrop and a translucent layer, a thing, a caption, and a bar of six slots
  // scrolled by `scroll` units, the slots cut to the bar's width as the inventory does.
  DrawList room(Point thing = {300.3, 200.6}, double scroll = 0) const {
    DrawList items{pic("backdrop.webp", {0, 0, 800, 500}), pic("layer.webp", {120.5, 60.25, 500, 233.3}),
                   pic("thing.webp", {thing.x, thing.y, 47.7, 58.1}), text("A caption", {40, 20})};
    for (int i = 0; i < 6; ++i) {
      const double x = 100 + i * 110 - scroll;
      if (x < 80 || x > 700) continue;
      items.push_back(pic(i % 2 ? "blue.webp" : "thing2.webp", {x, 430.5, 90, 60}));
    }
    return items;
  }

  TextStyle style{"", {0, 0, 220, 30}, 22, 0xffe0c0ff, TextStyle::Align::Left, false};
  Canvas incremental{kW, kH};
};

TEST_F(IncrementalTest, EveryKindOfChangeDrawsTheFrameThatDrawingItWholeGives) {
  step("the first frame", room());
  step("nothing changed", room());
  step("a move", room({331.7, 187.2}));
  for (int t = 1; t <= 4; ++t)
    step("a tween, step " + std::to_string(t), room({331.7 + t * 3.3, 187.2 - t * 1.9}));
  DrawList frame = room({345, 180});
  frame[2].picture = "thing2.webp";
  frame[2].pictureWidth = frame[2].pictureHeight = 7;
  step("a frame change", frame);
  frame.erase(frame.begin() + 2);
  step("hidden", frame);
  frame = room({345, 180});
  step("shown again", frame);
  frame[1].alpha = 0.45;
  step("alpha", frame);
  frame[2].glowColor = 0x40ff40ff;
  frame[2].glowStrength = 2;
  step("an outer glow", frame);
  frame[2].glowInner = true;
  step("an inner glow", frame);
  frame[3].text = "Another caption, longer";
  step("a text", frame);
  std::rotate(frame.begin() + 1, frame.begin() + 2, frame.begin() + 3);
  step("brought to the front", frame);
  for (double scroll : {17.25, 40.5, 110.0, 233.7, 0.0})
    step("the bar scrolled " + std::to_string(scroll), room({345, 180}, scroll));
  // A close-up fading in over most of the room, then a part of it moving: the room below is
  // still, so it is drawn from one picture.
  for (double alpha : {0.1, 0.4, 0.8, 1.0}) {
    frame = room({345, 180});
    frame.push_back(pic("layer.webp", {60.5, 30.5, 690, 410}, alpha));
    step("a close-up fading in, alpha " + std::to_string(alpha), frame);
  }
  frame.push_back(pic("thing.webp", {400, 250, 30, 30}));
  step("a part of the close-up", frame);
  frame.back().corners[0].x += 13.5;
  step("the part moved", frame);
  frame[0].corners[1].x = 790;
  step("the backdrop below changed", frame);
  // A part that moves for a second and more: the items below it go into the still picture
  // a few at a time, and one of them changing starts it over.
  for (int t = 0; t < 30; ++t) {
    frame.back().corners[1].y = 250 + t * 0.7;
    if (t == 0) frame[1].alpha = 0.3;  // only the backdrop stays still at first
    step("the part turning, step " + std::to_string(t), frame);
  }
  frame[frame.size() - 2].alpha = 0.6;
  step("the close-up below the part changed", frame);
  // A picture drawn small, then drawn large elsewhere too: it comes back at the larger scale,
  // and the small one unchanged looks sharper, as in the whole frame.
  frame.push_back(pic("big.webp", {5, 462, 40, 25}));
  step("a picture drawn small", frame);
  frame.push_back(pic("big.webp", {640, 20, 120, 75}));
  step("the same picture drawn large too", frame);
  step("a view change", {pic("thing2.webp", {0, 0, 800, 500}), text("Elsewhere", {500, 400})});
  step("nothing at all", {});
}

TEST_F(IncrementalTest, DrawsOnlyTheAreaThatChanged) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
  Renderer renderer(sdl.get(), 0, SDL_PIXELFORMAT_RGBA32);
  const long long whole = static_cast<long long>(kW) * kH;
  EXPECT_TRUE(renderer.draw(room()));
  EXPECT_EQ(renderer.lastAreaDrawn(), whole);
  EXPECT_FALSE(renderer.draw(room()));
  EXPECT_EQ(renderer.lastAreaDrawn(), 0);
  // The thing, about 48 x 58 units, moved by a few: both places, about 2 % of the output.
  EXPECT_TRUE(renderer.draw(room({303, 204})));
  EXPECT_GT(renderer.lastAreaDrawn(), 0);
  EXPECT_LT(renderer.lastAreaDrawn(), whole / 30);
  // A package let go may come back as another in the same memory: everything is drawn again.
  renderer.forget(files);
  EXPECT_TRUE(renderer.draw(room({303, 204})));
  EXPECT_EQ(renderer.lastAreaDrawn(), whole);
}

// A level package freed and the next one opened in the same memory, with the same picture names.
TEST(PictureCache, APackageOpenedWhereAFreedOneLayShowsItsOwnPictures) {
  std::optional<MemoryFiles> files;
  files.emplace().files["room.webp"] = solidWebp(0xff0000ff);
  const void* first = &*files;
  Canvas canvas;
  canvas.draw({picture(*files, "room.webp", {0, 0, 800, 500})});
  EXPECT_EQ(rgb(canvas.pixel(400, 250)), 0xff0000u);
  files.reset();
  files.emplace().files["room.webp"] = solidWebp(0x0000ffff);
  ASSERT_EQ(&*files, first);
  canvas.draw({picture(*files, "room.webp", {0, 0, 800, 500})});
  EXPECT_EQ(rgb(canvas.pixel(400, 250)), 0x0000ffu);
}

// Frames of one view, each with a new thing beside the room and the bar.
TEST(PictureCache, StaysWithinItsBound) {
  MemoryFiles files;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    PictureCache cache(r, 4 * 64 * 64 * 4);
    auto frame = [&](const std::string& thing) {
      for (const std::string& name : {std::string("room"), std::string("bar"), thing}) {
        if (!files.files.count(name)) files.files[name] = solidWebp(0xffffffff, 64, 64);
        ASSERT_NE(cache.get({files, name, {64, 64}}), nullptr) << name;
      }
      cache.endFrame();
      EXPECT_LE(cache.bytes(), cache.bound());
    };
    for (int i = 0; i < 10; ++i) frame("p" + std::to_string(i));
    frame("p9");
    EXPECT_EQ(files.reads["p9"], 1);
    frame("p0");
    EXPECT_EQ(files.reads["p0"], 2);  // evicted long ago, so decoded again
    EXPECT_EQ(files.reads["room"], 1);
    cache.forget(files);
    EXPECT_EQ(cache.bytes(), 0u);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

// A frame that shows more than the bound holds (a small window, pictures grown to their own
// size) keeps them all while it is drawn, so that the next frame decodes none of them again;
// once fewer are shown the bound holds again.
TEST(PictureCache, WhatAFrameShowsIsNotDecodedAgainInTheNext) {
  MemoryFiles files;
  sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
  sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
  PictureCache cache(r.get(), 2 * 64 * 64 * 4);
  const std::vector<std::string> shown{"a", "b", "c"};
  for (const std::string& name : shown) files.files[name] = solidWebp(0xffffffff, 64, 64);
  for (int frame = 0; frame < 3; ++frame) {
    for (const std::string& name : shown) ASSERT_NE(cache.get({files, name, {64, 64}}), nullptr);
    cache.endFrame();
  }
  for (const std::string& name : shown) EXPECT_EQ(files.reads[name], 1) << name;
  files.files["d"] = solidWebp(0xffffffff, 64, 64);
  ASSERT_NE(cache.get({files, "a", {64, 64}}), nullptr);
  ASSERT_NE(cache.get({files, "d", {64, 64}}), nullptr);
  cache.endFrame();
  EXPECT_LE(cache.bytes(), cache.bound());
}

// A room's backdrop (1600 x 1000 declared) on an output of 400 x 250, magnified by `zoom`.
class Backdrop : public ::testing::Test {
 protected:
  Backdrop() { files.files["room.webp"] = solidWebp(0xff0000ff, 1600, 1000); }
  DrawItem magnified(double zoom) const {
    return picture(files, "room.webp", {400 - 400 * zoom, 250 - 250 * zoom, 800 * zoom, 500 * zoom}, 1, 1600,
                   1000);
  }
  MemoryFiles files;
  sdl::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 400, 250, 32, SDL_PIXELFORMAT_RGBA32)};
  sdl::RendererPtr r{SDL_CreateSoftwareRenderer(target.get())};
  Renderer drawer{r.get()};
};

// Decoded at the scale at which it is drawn, kept when drawn smaller, and at its own size once
// drawn larger.
TEST_F(Backdrop, IsDecodedAtTheLargestScaleItIsDrawn) {
  struct Step {
    double zoom;
    std::size_t pixels;  // of the texture kept
    std::size_t decoded;
  };
  const Step steps[] = {{1, 400 * 250, 1}, {0.5, 400 * 250, 1}, {1.5, 1600 * 1000, 2}, {1, 1600 * 1000, 2}};
  for (const Step& step : steps) {
    drawer.draw({magnified(step.zoom)});
    EXPECT_EQ(drawer.pictures().bytes(), step.pixels * 4) << "at " << step.zoom;
    EXPECT_EQ(drawer.pictures().decoded(), step.decoded) << "at " << step.zoom;
  }
  EXPECT_EQ(drawer.pictures().bound(), kPictureCacheStages * 400 * 250 * 4);
}

// The package can no longer give the picture (its file gone from under the game) when it is
// magnified: it stays drawn at the size it had, said once.
TEST_F(Backdrop, ThatCannotBeDecodedLargerStaysAsItWas) {
  drawer.draw({magnified(1)});
  files.files.clear();
  for (int frame = 0; frame < 3; ++frame) {
    testing::internal::CaptureStderr();
    drawer.draw({magnified(2)});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("picture room.webp is not drawn larger: ") != std::string::npos, frame == 0) << said;
    SDL_RenderFlush(r.get());
    const auto* px = static_cast<const std::uint32_t*>(target->pixels);
    EXPECT_EQ(px[125 * 400 + 200], SDL_MapRGBA(target->format, 255, 0, 0, 255)) << "frame " << frame;
  }
  EXPECT_EQ(files.reads["room.webp"], 2);
  EXPECT_EQ(drawer.pictures().bytes(), std::size_t{400} * 250 * 4);
}

}  // namespace
}  // namespace qv::sdl
