#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/stage.h"
#include "platform/sdl/quad_cut.h"

namespace qv::sdl {

namespace {

Uint8 toByte(double unit) {
  return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

float length(SDL_FPoint a, SDL_FPoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

SDL_FPoint along(SDL_FPoint from, SDL_FPoint to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

SDL_FPoint plus(SDL_FPoint a, SDL_FPoint b, SDL_FPoint origin) {
  return {a.x + b.x - origin.x, a.y + b.y - origin.y};
}

// The fraction of its declared size at which the picture is drawn: its longer stretch on the
// output, along either pair of edges.
double drawnScale(const DrawItem& item, const SDL_FPoint (&p)[4]) {
  if (item.pictureWidth <= 0 || item.pictureHeight <= 0) return 1;
  const double across = std::max(length(p[0], p[1]), length(p[3], p[2]));
  const double down = std::max(length(p[0], p[3]), length(p[1], p[2]));
  return std::max(across / item.pictureWidth, down / item.pictureHeight);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::size_t pictureBytes)
    : renderer_(renderer),
      pictures_(renderer, pictureBytes),
      texts_(renderer, kTextCacheBytes),
      pictureBytes_(pictureBytes) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
    texelRule_ = TexelRule::Software;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fitOutput(w, h);
}

void Renderer::draw(const DrawList& items) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != static_cast<int>(output_.w) || h != static_cast<int>(output_.h)) fitOutput(w, h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : items) {
    Quad quad;
    for (int i = 0; i < 4; ++i) {
      quad.p[i] = {static_cast<float>(item.corners[i].x) * sx_, static_cast<float>(item.corners[i].y) * sy_};
    }
    if (item.kind == DrawItem::Kind::Text) {
      drawText(item, quad);
    } else {
      drawPicture(item, quad);
    }
  }
  pictures_.endFrame();
}

// A new output size (the window resized, full screen) brings every picture back at its scale.
void Renderer::fitOutput(int w, int h) {
  sx_ = static_cast<float>(w / kStageWidth);
  sy_ = static_cast<float>(h / kStageHeight);
  output_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  pictures_.clear();
  if (pictureBytes_ == 0) {
    pictures_.setBound(kPictureCacheStages * static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
}

// Alpha and tint travel as the vertex colour, which every SDL renderer applies to the texture
// (the software one ignores a texture's own alpha and colour modulation under geometry).
void Renderer::drawQuad(const CachedTexture& texture, const Quad& quad, double alpha, std::uint32_t tint) {
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const SDL_Color color{static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                        static_cast<Uint8>(tint >> 8), toByte(alpha)};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {quad.p[i], color, kUv[i]};
  // Only what lies on the output is handed over.
  if (!cutQuad(v, texture.w, texture.h, output_, texelRule_)) return;
  SDL_RenderGeometry(renderer_, texture.texture.get(), v, 4, kIndices, 6);
}

PictureRequest Renderer::request(const DrawItem& item, const Quad& quad, bool silhouette) const {
  return {*static_cast<const PackageFiles*>(item.package), item.picture,
          Size{item.pictureWidth, item.pictureHeight}, drawnScale(item, quad.p), silhouette};
}

void Renderer::drawPicture(const DrawItem& item, const Quad& quad) {
  if (!item.package || item.picture.empty() || item.alpha <= 0) return;
  const bool glow = item.glowColor != 0 && item.glowStrength > 0;
  if (glow && !item.glowInner) drawGlow(item, quad);
  if (const CachedTexture* t = pictures_.get(request(item, quad, false))) drawQuad(*t, quad, item.alpha);
  if (glow && item.glowInner) drawGlow(item, quad);
}

// An outer glow is the picture's silhouette in the glow colour, laid in rings around it and
// fading outwards; an inner glow tints the picture itself with that colour.
void Renderer::drawGlow(const DrawItem& item, const Quad& quad) {
  const CachedTexture* t = pictures_.get(request(item, quad, true));
  if (!t) return;
  const double strength = std::min(item.glowStrength, 4.0);
  const double colorAlpha = (item.glowColor & 0xff) / 255.0;
  if (item.glowInner) {
    drawQuad(*t, quad, item.alpha * colorAlpha * std::min(0.45, 0.2 * strength), item.glowColor);
    return;
  }
  // Copies pile up where they overlap: faint ones, fainter outwards, leave a soft edge.
  constexpr int kRings = 4;
  constexpr int kDirections = 12;
  const float radius = 8.0f * std::min(sx_, sy_);  // eight stage units at the rim
  for (int ring = kRings; ring >= 1; --ring) {
    const float r = radius * static_cast<float>(ring) / kRings;
    const double a = item.alpha * colorAlpha * std::min(1.0, strength * 0.05 * (kRings + 1 - ring));
    for (int d = 0; d < kDirections; ++d) {
      const double angle = 2 * std::numbers::pi * d / kDirections;
      const SDL_FPoint off{r * static_cast<float>(std::cos(angle)), r * static_cast<float>(std::sin(angle))};
      Quad moved = quad;
      for (auto& p : moved.p) p = {p.x + off.x, p.y + off.y};
      drawQuad(*t, moved, a, item.glowColor);
    }
  }
}

// The text is rendered at the pixel size its field has on screen and laid into the field's box
// from the top, aligned along the box's upper edge.
void Renderer::drawText(const DrawItem& item, const Quad& quad) {
  if (!item.style || item.text.empty() || item.alpha <= 0) return;
  const TextStyle& style = *item.style;
  const float boxW = length(quad.p[0], quad.p[1]);
  const float boxH = length(quad.p[0], quad.p[3]);
  if (boxW <= 0 || boxH <= 0) return;
  const float pxPerUnitX = style.rect.w > 0 ? boxW / static_cast<float>(style.rect.w) : sx_;
  const float pxPerUnitY = style.rect.h > 0 ? boxH / static_cast<float>(style.rect.h) : sy_;
  TextRequest request{item.text,   static_cast<int>(std::lround(style.size * pxPerUnitY)),
                      style.bold,  style.color,
                      style.align, static_cast<int>(boxW * pxPerUnitY / pxPerUnitX)};
  const CachedTexture* t = texts_.get(request);
  if (!t) return;
  // Rendered pixels are square at the vertical scale; stretch them to the horizontal one.
  const float textW = static_cast<float>(t->w) * pxPerUnitX / pxPerUnitY;
  const float textH = static_cast<float>(t->h);
  float start = 0;
  if (style.align == TextStyle::Align::Center) start = (boxW - textW) / 2;
  if (style.align == TextStyle::Align::Right) start = boxW - textW;
  Quad q;
  q.p[0] = along(quad.p[0], quad.p[1], start / boxW);
  q.p[1] = along(quad.p[0], quad.p[1], (start + textW) / boxW);
  const SDL_FPoint down = along(quad.p[0], quad.p[3], textH / boxH);
  q.p[3] = plus(q.p[0], down, quad.p[0]);
  q.p[2] = plus(q.p[1], down, quad.p[0]);
  drawQuad(*t, q, item.alpha);
}

}  // namespace qv::sdl
