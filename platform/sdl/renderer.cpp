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

// How many frames in a row (a quarter of a second) the items above a picture of still items must
// have stayed the same to go into it.
constexpr int kGrowAge = 6;

SDL_Rect sdlRect(const PixelRect& r) {
  return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::size_t pictureBytes, Uint32 outputFormat)
    : renderer_(renderer),
      pictures_(renderer, pictureBytes),
      texts_(renderer, kTextCacheBytes),
      pictureBytes_(pictureBytes) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    texelRule_ = TexelRule::Software;
    outputKeeps_ = true;
  }
  outputFormat_ = outputFormat;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && outputFormat_ == 0)
    outputFormat_ = SDL_GetWindowPixelFormat(window);
  if (outputFormat_ == 0 || outputFormat_ == SDL_PIXELFORMAT_UNKNOWN)
    outputFormat_ = SDL_PIXELFORMAT_ARGB8888;
  startFrame();
}

TexturePtr Renderer::makeTarget(Uint32 format) const {
  TexturePtr t(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, whole_.x1, whole_.y1));
  if (!t) return t;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
  return t;
}

void Renderer::forget(const PackageFiles& package) {
  pictures_.forget(package);
  frameValid_ = false;
  stillCount_ = 0;
}

// A new output size starts over: the kept frame and the still picture no longer fit.
void Renderer::startFrame() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != whole_.x1 || h != whole_.y1) fitOutput(w, h);
  if (!outputKeeps_ && !frame_) frame_ = makeTarget(SDL_PIXELFORMAT_ARGB8888);
}

// A new output size (the window resized, full screen) also brings every picture back at its
// scale.
void Renderer::fitOutput(int w, int h) {
  whole_ = {0, 0, w, h};
  frameValid_ = false;
  stillCount_ = 0;
  frame_.reset();
  still_.reset();
  sx_ = static_cast<float>(w / kStageWidth);
  sy_ = static_cast<float>(h / kStageHeight);
  output_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  pictures_.clear();
  if (pictureBytes_ == 0) {
    pictures_.setBound(kPictureCacheStages * static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
}

bool Renderer::draw(const DrawList& items) {
  lastArea_ = 0;
  startFrame();
  noteShown(items);
  ChangedAreas changes = compare(items);
  const bool keeps = outputKeeps_ || frame_;
  if (changes.empty() && frameValid_) {
    pictures_.endFrame();
    shown_ = items;
    shownBounds_.swap(bounds_);
    shownAge_.swap(age_);
    shownTextures_.swap(textures_);
    return false;
  }
  SDL_Texture* target = outputKeeps_ ? nullptr : frame_.get();
  SDL_SetRenderTarget(renderer_, target);
  if (keeps) updateStill(items, !frameValid_);
  SDL_SetRenderTarget(renderer_, target);
  if (texelRule_ == TexelRule::Software) settle(changes);
  for (const PixelRect& area : changes.areas()) paint(items, area);
  lastArea_ = changes.area();
  frameValid_ = keeps;
  pictures_.endFrame();
  showFrame();
  shown_ = items;
  shownBounds_.swap(bounds_);
  shownAge_.swap(age_);
  shownTextures_.swap(textures_);
  return true;
}

void Renderer::repaint() {
  startFrame();
  if (!frameValid_) {
    const DrawList items = shown_;
    draw(items);
    return;
  }
  showFrame();
}

void Renderer::showFrame() {
  if (!frame_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
}

// Items matched to the last frame keep the pixels they drew; the others, new or gone, are what
// must be drawn again.
ChangedAreas Renderer::compare(const DrawList& items) {
  if (!samePackages(items)) {
    frameValid_ = false;
    stillCount_ = 0;
  }
  ChangedAreas changes;
  bounds_.assign(items.size(), {});
  age_.assign(items.size(), 0);
  if (!frameValid_) {
    for (std::size_t i = 0; i < items.size(); ++i) bounds_[i] = measure(items[i]);
    changes.add(whole_);
    return changes;
  }
  const std::vector<int> match = matchItems(shown_, items);
  std::vector<bool> kept(shown_.size(), false);
  bool stillHolds = stillCount_ <= items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A picture decoded again at another scale looks other, where it is drawn the same.
    const int was =
        match[i] >= 0 && shownTextures_[static_cast<std::size_t>(match[i])] == textures_[i] ? match[i] : -1;
    if (i < stillCount_ && was != static_cast<int>(i)) stillHolds = false;
    if (was < 0) {
      bounds_[i] = measure(items[i]);
      changes.add(bounds_[i]);
      continue;
    }
    const auto j = static_cast<std::size_t>(was);
    kept[j] = true;
    bounds_[i] = shownBounds_[j];
    age_[i] = shownAge_[j] + 1;
  }
  for (std::size_t j = 0; j < shown_.size(); ++j)
    if (!kept[j]) changes.add(shownBounds_[j]);
  if (!stillHolds) stillCount_ = 0;
  return changes;
}

// A package opened where a freed one lay is another package, whatever its pictures are called:
// items are compared by the package's address, so a new serial there starts the frame over.
bool Renderer::samePackages(const DrawList& items) {
  bool same = true;
  std::vector<std::pair<const void*, std::uint64_t>> now;
  for (const DrawItem& item : items) {
    if (!item.package || (!now.empty() && now.back().first == item.package)) continue;
    const std::uint64_t serial = static_cast<const PackageFiles*>(item.package)->serial();
    if (std::find(now.begin(), now.end(), std::pair{item.package, serial}) != now.end()) continue;
    now.emplace_back(item.package, serial);
    for (const auto& [address, was] : shownPackages_)
      if (address == item.package && was != serial) same = false;
  }
  shownPackages_ = std::move(now);
  return same;
}

// Builds the picture of the still items at the bottom: for a frame drawn whole (a new view),
// of every item; else of those that stayed the same since the frame before. A picture that
// holds grows by the items above it once they have stayed the same for a few frames, drawn over it
// (the same pixels as drawing them all again): a part that changes every few frames never goes
// in, so the picture is not built again and again. The frames after it copy it where they draw
// again, until one of its items changes.
void Renderer::updateStill(const DrawList& items, bool whole) {
  const int needed = stillCount_ > 0 ? kGrowAge : 1;
  std::size_t count = whole ? items.size() : 0;
  while (count < items.size() && (count < stillCount_ || age_[count] >= needed)) ++count;
  if (count == 0 || count <= stillCount_) return;
  if (!still_) still_ = makeTarget(outputFormat_);
  if (!still_ || SDL_SetRenderTarget(renderer_, still_.get()) != 0) return;
  if (stillCount_ == 0) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (std::size_t i = stillCount_; i < count; ++i) drawItem(items[i]);
  stillCount_ = count;
}

// The software renderer draws an upright picture as a scaled copy, and a copy cut by the clip
// rectangle samples its picture anew from the cut's edge: the part inside would not be the
// pixels of the whole frame. So each area grows until every item drawn in it lies wholly inside
// (or is cut only by the output's own edge, as in the whole frame). Turned pictures are drawn
// as triangles, which the clip leaves exact, but they grow the area as well, for one rule.
void Renderer::settle(ChangedAreas& changes) const {
  for (bool grew = true; grew;) {
    grew = false;
    const std::vector<PixelRect> areas = changes.areas();
    for (const PixelRect& area : areas) {
      for (std::size_t i = stillCount_; i < bounds_.size(); ++i) {
        if (!bounds_[i].overlaps(area) || bounds_[i].within(area) == bounds_[i]) continue;
        changes.add(bounds_[i]);
        grew = true;
      }
    }
  }
}

// Draws one area again: the still picture (or black) under it, then every other item that
// touches it, clipped to it.
void Renderer::paint(const DrawList& items, const PixelRect& area) {
  const SDL_Rect clip = sdlRect(area);
  SDL_RenderSetClipRect(renderer_, &clip);
  std::size_t from = 0;
  if (stillCount_ > 0) {
    SDL_RenderCopy(renderer_, still_.get(), &clip, &clip);
    from = stillCount_;
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
  }
  for (std::size_t i = from; i < items.size(); ++i)
    if (bounds_[i].overlaps(area)) drawItem(items[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

PixelRect Renderer::measure(const DrawItem& item) {
  measuring_ = true;
  measured_ = {};
  drawItem(item);
  measuring_ = false;
  return measured_;
}

Renderer::Quad Renderer::quadOf(const DrawItem& item) const {
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    quad.p[i] = {static_cast<float>(item.corners[i].x) * sx_, static_cast<float>(item.corners[i].y) * sy_};
  }
  return quad;
}

void Renderer::drawItem(const DrawItem& item) {
  const Quad quad = quadOf(item);
  if (item.kind == DrawItem::Kind::Text) {
    drawText(item, quad);
  } else {
    drawPicture(item, quad);
  }
}

template <class F>
void Renderer::forEachPicture(const DrawList& items, F&& f) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (item.kind != DrawItem::Kind::Picture || !item.package || item.picture.empty() || item.alpha <= 0)
      continue;
    const Quad quad = quadOf(item);
    f(i, request(item, quad, false));
    if (item.glowColor != 0 && item.glowStrength > 0) f(i, request(item, quad, true));
  }
}

// The picture cache keeps what the shown view needs by the pictures each frame asks for: every
// picture the frame shows is asked for, drawn again or not, as a frame drawn whole would. The
// sizes of the textures it gives tell an item whose picture came back at another scale.
void Renderer::noteShown(const DrawList& items) {
  const auto size = [](const CachedTexture* t) {
    return t ? static_cast<std::uint64_t>(t->w) << 16 ^ static_cast<std::uint64_t>(t->h) : 0;
  };
  // Twice: an item drawn larger brings its picture back at that scale for the items before it.
  for (int pass = 0; pass < 2; ++pass) {
    textures_.assign(items.size(), 0);
    forEachPicture(items, [&](std::size_t i, const PictureRequest& r) {
      // The glow's silhouette goes in the upper half.
      textures_[i] ^= size(pictures_.get(r)) << (r.silhouette ? 32 : 0);
    });
  }
}

void Renderer::preload(const DrawList& items) {
  startFrame();  // the scales follow the output's size
  forEachPicture(items, [&](std::size_t, const PictureRequest& r) { pictures_.preload(r); });
}

PictureRequest Renderer::request(const DrawItem& item, const Quad& quad, bool silhouette) const {
  const double scale = drawnScale(item, quad.p);
  Rim rim;
  if (silhouette && item.glowInner && scale > 0) {
    // Stage units through the output's stretch, back into the declared picture's pixels.
    const auto reach = [scale](double blur, float stretch) {
      return std::max(1, static_cast<int>(std::lround(blur * stretch / scale)));
    };
    rim = {reach(item.glowBlurX, sx_), reach(item.glowBlurY, sy_)};
  }
  return {*static_cast<const PackageFiles*>(item.package),
          item.picture,
          Size{item.pictureWidth, item.pictureHeight},
          scale,
          silhouette,
          rim};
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
  if (measuring_) {
    // A pixel more each way than the corners reach: filtering and rounding stay inside it.
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& p : v) {
      x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
      y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    const PixelRect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                      static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    measured_ = measured_.joined(r.within(whole_));
    return;
  }
  SDL_RenderGeometry(renderer_, texture.texture.get(), v, 4, kIndices, 6);
}

void Renderer::drawPicture(const DrawItem& item, const Quad& quad) {
  if (!item.package || item.picture.empty() || item.alpha <= 0) return;
  const bool glow = item.glowColor != 0 && item.glowStrength > 0;
  if (glow && !item.glowInner) drawGlow(item, quad);
  if (const CachedTexture* t = pictures_.get(request(item, quad, false))) drawQuad(*t, quad, item.alpha);
  if (glow && item.glowInner) drawGlow(item, quad);
}

// An outer glow is the picture's silhouette in the glow colour, laid in rings around it and
// fading outwards; an inner glow lays the picture's inner rim over it in that colour.
void Renderer::drawGlow(const DrawItem& item, const Quad& quad) {
  const CachedTexture* t = pictures_.get(request(item, quad, true));
  if (!t) return;
  const double strength = std::min(item.glowStrength, 4.0);
  const double colorAlpha = (item.glowColor & 0xff) / 255.0;
  if (item.glowInner) {
    drawQuad(*t, quad, item.alpha * colorAlpha * std::min(1.0, strength), item.glowColor);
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
