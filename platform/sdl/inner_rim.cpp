#include "platform/sdl/inner_rim.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qv::sdl {

namespace {

// A box blur of `radius` along one direction of a w x h field (`step` apart within a line,
// `next` between lines), the outside counting as transparent.
void boxBlur(std::vector<float>& f, int lines, int length, int step, int next, int radius) {
  std::vector<float> line(static_cast<std::size_t>(length));
  const float width = static_cast<float>(2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    float* p = f.data() + static_cast<std::ptrdiff_t>(l) * next;
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = p[i * step];
    float sum = 0;
    for (int i = 0; i < std::min(radius, length); ++i) sum += line[static_cast<std::size_t>(i)];
    for (int i = 0; i < length; ++i) {
      if (i + radius < length) sum += line[static_cast<std::size_t>(i + radius)];
      if (i - radius - 1 >= 0) sum -= line[static_cast<std::size_t>(i - radius - 1)];
      p[i * step] = sum / width;
    }
  }
}

}  // namespace

void makeInnerRim(SDL_Surface* s, int rimX, int rimY) {
  const int w = s->w, h = s->h;
  std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  auto row = [s](int y) { return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y * w + x)] = row(y)[4 * x + 3] / 255.0f;
  std::vector<float> spread = alpha;
  // Two boxes of half the rim each: the spread reaches the rim's width in, and what shows of the
  // glow fades out within about half of it.
  const int rx = std::max(1, (rimX + 1) / 2), ry = std::max(1, (rimY + 1) / 2);
  for (int pass = 0; pass < 2; ++pass) {
    boxBlur(spread, h, w, 1, w, rx);
    boxBlur(spread, w, h, w, 1, ry);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      // At the edge the blurred alpha is about a half: there the rim is full.
      const float rim = alpha[i] * std::clamp(2 * (1 - spread[i]), 0.0f, 1.0f);
      std::uint8_t* px = row(y) + 4 * x;
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<std::uint8_t>(rim * 255 + 0.5f);
    }
  }
}

}  // namespace qv::sdl
