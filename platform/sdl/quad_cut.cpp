#include "platform/sdl/quad_cut.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qv::sdl {

namespace {

struct Vec {
  double x;
  double y;
};

Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
  return {a.x * k, a.y * k};
}
double cross(Vec a, Vec b) {
  return a.x * b.y - a.y * b.x;
}
Vec vec(SDL_FPoint p) {
  return {p.x, p.y};
}

bool finite(const SDL_Vertex (&quad)[4]) {
  return std::all_of(std::begin(quad), std::end(quad), [](const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y);
  });
}

// Whether the quad's bounding box meets the bounds at all.
bool meets(const SDL_Vertex (&quad)[4], const SDL_FRect& b) {
  float left = quad[0].position.x, right = left, top = quad[0].position.y, bottom = top;
  for (const SDL_Vertex& v : quad) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  return left < b.x + b.w && right > b.x && top < b.y + b.h && bottom > b.y;
}

// The texture coordinate of a texel line: `line` texels in, of `spans`. SDL's software
// renderer takes whole texels by dropping the fraction, so there a line inside the texture is
// moved a 256th of a texel on, lest rounding down land on the texel before it. Its triangles
// also take the texels from the first to the last one read (coordinates 0 to 1 span `width - 1`
// texels): there the far side of a cut names the texel after its own.
float coordinateOf(double line, int spans, int texels, bool far, TexelRule rule) {
  if (line <= 0) return 0.0f;
  if (line >= spans) return 1.0f;
  if (rule == TexelRule::Exact) return static_cast<float>(line / spans);
  return static_cast<float>((line + (far && spans < texels ? 1 : 0) + 1.0 / 256) / texels);
}

}  // namespace

bool cutQuad(SDL_Vertex (&quad)[4], int width, int height, const SDL_FRect& bounds, TexelRule rule) {
  if (width <= 0 || height <= 0 || !finite(quad) || !meets(quad, bounds)) return false;
  // SDL's software renderer draws an upright quad as a scaled copy of whole texels, the texture
  // coordinates 0 to 1 spanning `width` texels, and any other as triangles whose corners sit on
  // the first texel and the last, `width - 1` texels apart: the cut's texel lines follow the way
  // that will draw it.
  const bool upright = quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x &&
                       quad[1].position.x > quad[0].position.x && quad[3].position.y > quad[0].position.y;
  const bool spansLess = rule == TexelRule::Software && !upright;
  const int spansX = spansLess ? width - 1 : width;
  const int spansY = spansLess ? height - 1 : height;
  if (spansX < 1 || spansY < 1) return true;
  // The affine map from texels to the output: one texel across is `across`, one down `down`.
  const Vec origin = vec(quad[0].position);
  const Vec across = (vec(quad[1].position) - origin) * (1.0 / spansX);
  const Vec down = (vec(quad[3].position) - origin) * (1.0 / spansY);
  const double det = cross(across, down);
  if (det == 0 || !std::isfinite(det)) return false;
  // Where the corners of the bounds fall in the texture, and the block of texels around them.
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (Vec corner : {Vec{bounds.x, bounds.y}, Vec{bounds.x + bounds.w, bounds.y},
                     Vec{bounds.x + bounds.w, bounds.y + bounds.h}, Vec{bounds.x, bounds.y + bounds.h}}) {
    const Vec d = corner - origin;
    const double s = cross(d, down) / det;
    const double t = cross(across, d) / det;
    left = std::min(left, s);
    right = std::max(right, s);
    top = std::min(top, t);
    bottom = std::max(bottom, t);
  }
  const double x0 = std::max(0.0, std::floor(left) - 1);
  const double x1 = std::min(static_cast<double>(spansX), std::ceil(right) + 1);
  const double y0 = std::max(0.0, std::floor(top) - 1);
  const double y1 = std::min(static_cast<double>(spansY), std::ceil(bottom) + 1);
  if (x0 >= x1 || y0 >= y1) return false;
  if (x0 == 0 && y0 == 0 && x1 == spansX && y1 == spansY) return true;
  const double xs[4] = {x0, x1, x1, x0};
  const double ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    const Vec p = origin + across * xs[i] + down * ys[i];
    quad[i].position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    quad[i].tex_coord = {coordinateOf(xs[i], spansX, width, xs[i] == x1, rule),
                         coordinateOf(ys[i], spansY, height, ys[i] == y1, rule)};
  }
  return true;
}

}  // namespace qv::sdl
