// Draws a DrawList with an SDL renderer, on a window or on an offscreen surface alike. Stage
// units are stretched to the renderer's output in both directions.
#pragma once

#include <cstddef>

#include "platform/device/device.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/quad_cut.h"
#include "platform/sdl/text_cache.h"

namespace qv::sdl {

// The bound on decoded pictures, in stages' worth of the output's pixels: a room and its
// props take about one at the output's scale, a close-up's magnified backdrop up to four.
inline constexpr std::size_t kPictureCacheStages = 16;
inline constexpr std::size_t kTextCacheBytes = 8u << 20;

class Renderer {
 public:
  // `pictureBytes` bounds the decoded pictures; 0 bounds them at kPictureCacheStages of the output.
  explicit Renderer(SDL_Renderer* renderer, std::size_t pictureBytes = 0);

  // Clears to black and draws every item, bottom first. Does not present.
  void draw(const DrawList& items);
  void forget(const PackageFiles& package) { pictures_.forget(package); }
  const PictureCache& pictures() const { return pictures_; }

 private:
  struct Quad {
    SDL_FPoint p[4];
  };
  PictureRequest request(const DrawItem& item, const Quad& quad, bool silhouette) const;
  void drawPicture(const DrawItem& item, const Quad& quad);
  void drawText(const DrawItem& item, const Quad& quad);
  void drawGlow(const DrawItem& item, const Quad& quad);
  void fitOutput(int w, int h);
  void drawQuad(const CachedTexture& texture, const Quad& quad, double alpha,
                std::uint32_t tint = 0xffffffff);

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  float sx_ = 1;
  float sy_ = 1;
  SDL_FRect output_{};  // the output in pixels, to which every quad is cut
  std::size_t pictureBytes_;
  TexelRule texelRule_ = TexelRule::Exact;
};

}  // namespace qv::sdl
