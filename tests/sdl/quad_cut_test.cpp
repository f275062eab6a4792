#include "platform/sdl/quad_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qv::sdl {
namespace {

constexpr SDL_FRect kStage{0, 0, 800, 500};
constexpr int kWidth = 400;  // texels of the picture
constexpr int kHeight = 250;

// A picture's quad: `origin` is where its top left corner lands, `across` and `down` where its
// top and left sides go.
struct Case {
  std::string name;
  SDL_FPoint origin;
  SDL_FPoint across;
  SDL_FPoint down;
  bool drawn;
  double mostArea;  // what the cut quad may cover, the part on the stage and a rim of texels
};

const float kNan = std::numeric_limits<float>::quiet_NaN();

const Case kCases[] = {
    {"on the stage", {100, 100}, {200, 0}, {0, 100}, true, 20000},
    {"off to the left", {-300, 0}, {200, 0}, {0, 100}, false, 0},
    {"beyond the bottom right corner", {900, 600}, {50, 0}, {0, 50}, false, 0},
    {"touching the right edge from outside", {800, 100}, {100, 0}, {0, 100}, false, 0},
    {"across the right edge", {700, 100}, {200, 0}, {0, 100}, true, 10100},
    // Ten pixels a texel: the stage is 80 x 50 texels of it, and two more each way.
    {"a magnified close-up", {-1600, -1000}, {4000, 0}, {0, 2500}, true, 820 * 520},
    {"rotated about the top left corner", {0, -100}, {100, 100}, {-100, 100}, true, 20000},
    // A square turned by 45 degrees on the stage's centre, its corners 2000 from it: the block of
    // texels around the stage is a turned square of 919 pixels a side (and its rim).
    {"rotated and magnified", {400, -1750}, {2000, 2000}, {-2000, 2000}, true, 950 * 950},
    {"mirrored, partly off", {100, 100}, {-200, 0}, {0, 100}, true, 10200},
    {"sheared across the right edge", {700, 0}, {200, 0}, {100, 500}, true, 51000},
    {"of no width", {100, 100}, {0, 0}, {0, 100}, false, 0},
    {"a line across the edge", {700, 100}, {200, 0}, {0, 0}, false, 0},
    {"a corner that is not a number", {kNan, 100}, {200, 0}, {0, 100}, false, 0},
};

struct Quad {
  SDL_Vertex v[4];
};

Quad quadOf(const Case& c) {
  const SDL_Color white{255, 255, 255, 255};
  const SDL_FPoint o = c.origin;
  const SDL_FPoint a = c.across;
  const SDL_FPoint d = c.down;
  return {{{{o.x, o.y}, white, {0, 0}},
           {{o.x + a.x, o.y + a.y}, white, {1, 0}},
           {{o.x + a.x + d.x, o.y + a.y + d.y}, white, {1, 1}},
           {{o.x + d.x, o.y + d.y}, white, {0, 1}}}};
}

// Where a point of the output lies in a quad's own frame, its sides of length 1.
SDL_FPoint frameOf(const Quad& q, double x, double y) {
  const double ox = q.v[0].position.x, oy = q.v[0].position.y;
  const double ax = q.v[1].position.x - ox, ay = q.v[1].position.y - oy;
  const double dx = q.v[3].position.x - ox, dy = q.v[3].position.y - oy;
  const double det = ax * dy - ay * dx;
  const double px = x - ox, py = y - oy;
  return {static_cast<float>((px * dy - py * dx) / det), static_cast<float>((ax * py - ay * px) / det)};
}

bool inside(SDL_FPoint f, float slack = 0) {
  return f.x >= -slack && f.x <= 1 + slack && f.y >= -slack && f.y <= 1 + slack;
}

TEST(QuadCut, KeepsWhatIsOnTheStageInABlockOfWholeTexels) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Quad whole = quadOf(c);
    Quad cut = whole;
    ASSERT_EQ(cutQuad(cut.v, kWidth, kHeight, kStage, TexelRule::Exact), c.drawn);
    if (!c.drawn) continue;
    for (const SDL_Vertex& v : cut.v) {
      // Corners on texel lines, where the picture's own map puts those texture coordinates.
      const float u = v.tex_coord.x * kWidth;
      const float t = v.tex_coord.y * kHeight;
      EXPECT_NEAR(u, std::round(u), 1e-3);
      EXPECT_NEAR(t, std::round(t), 1e-3);
      const float x = c.origin.x + c.across.x * v.tex_coord.x + c.down.x * v.tex_coord.y;
      const float y = c.origin.y + c.across.y * v.tex_coord.x + c.down.y * v.tex_coord.y;
      EXPECT_NEAR(v.position.x, x, 0.05);
      EXPECT_NEAR(v.position.y, y, 0.05);
    }
    // Every point of the stage that the picture covers, the cut quad covers too.
    int missed = 0;
    for (int y = 0; y <= 500; y += 5) {
      for (int x = 0; x <= 800; x += 5) {
        if (inside(frameOf(whole, x, y)) && !inside(frameOf(cut, x, y), 1e-4f)) ++missed;
      }
    }
    EXPECT_EQ(missed, 0);
    const auto& p = cut.v;
    const double area = std::abs((p[1].position.x - p[0].position.x) * (p[3].position.y - p[0].position.y) -
                                 (p[1].position.y - p[0].position.y) * (p[3].position.x - p[0].position.x));
    EXPECT_LE(area, c.mostArea);
  }
}

TEST(QuadCut, AQuadOnTheStageIsLeftAsItWas) {
  const Quad whole = quadOf(kCases[0]);
  Quad cut = whole;
  ASSERT_TRUE(cutQuad(cut.v, kWidth, kHeight, kStage, TexelRule::Exact));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cut.v[i].position.x, whole.v[i].position.x);
    EXPECT_EQ(cut.v[i].position.y, whole.v[i].position.y);
    EXPECT_EQ(cut.v[i].tex_coord.x, whole.v[i].tex_coord.x);
    EXPECT_EQ(cut.v[i].tex_coord.y, whole.v[i].tex_coord.y);
  }
}

}  // namespace
}  // namespace qv::sdl
