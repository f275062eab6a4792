// Draws a DrawList with an SDL renderer, on a window or on an offscreen surface alike. Stage
// units are stretched to the renderer's output in both directions.
//
// The last frame is kept, and a new one draws again only the areas where the two differ, with
// every item that touches them; a frame with no difference draws nothing. The items at the bottom
// that stayed still are drawn once into one opaque picture, which is copied where an area is
// drawn again in place of drawing them one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/device/device.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/quad_cut.h"
#include "platform/sdl/renderer_changes.h"
#include "platform/sdl/text_cache.h"

namespace qv::sdl {

// The bound on decoded pictures, in stages' worth of the output's pixels: a room and its
// props take about one at the output's scale, a close-up's magnified backdrop up to four.
inline constexpr std::size_t kPictureCacheStages = 16;
inline constexpr std::size_t kTextCacheBytes = 8u << 20;

class Renderer {
 public:
  // `pictureBytes` bounds the decoded pictures; 0 bounds them at kPictureCacheStages of the output.
  // `outputFormat` is the pixel format of the output, which the picture of the still items takes
  // so that copying it gives the very pixels drawing them would; 0 asks the window.
  explicit Renderer(SDL_Renderer* renderer, std::size_t pictureBytes = 0, Uint32 outputFormat = 0);

  // Brings the output to the frame of `items` (black under them), drawing only what changed
  // since the last draw. Does not present; false when the output was left as it was.
  bool draw(const DrawList& items);
  // Puts the last frame on the output again, for a window that lost its picture.
  void repaint();
  // Starts decoding, off this thread, the pictures of a frame that is about to be drawn, at the
  // scales it will draw them; the output is left as it is.
  void preload(const DrawList& items);
  void forget(const PackageFiles& package);
  const PictureCache& pictures() const { return pictures_; }
  // The pixels the last draw drew again, for measuring: 0 when it drew nothing.
  long long lastAreaDrawn() const { return lastArea_; }

 private:
  struct Quad {
    SDL_FPoint p[4];
  };
  void startFrame();
  void fitOutput(int w, int h);
  ChangedAreas compare(const DrawList& items);
  bool samePackages(const DrawList& items);
  void updateStill(const DrawList& items, bool whole);
  void settle(ChangedAreas& changes) const;
  void paint(const DrawList& items, const PixelRect& area);
  void noteShown(const DrawList& items);
  // Calls `f(index, request)` for each picture `items` shows, and for the silhouette of its glow.
  template <class F>
  void forEachPicture(const DrawList& items, F&& f) const;
  Quad quadOf(const DrawItem& item) const;
  void drawItem(const DrawItem& item);
  PixelRect measure(const DrawItem& item);
  PictureRequest request(const DrawItem& item, const Quad& quad, bool silhouette) const;
  void drawPicture(const DrawItem& item, const Quad& quad);
  void drawText(const DrawItem& item, const Quad& quad);
  void drawGlow(const DrawItem& item, const Quad& quad);
  TexturePtr makeTarget(Uint32 format) const;
  void drawQuad(const CachedTexture& texture, const Quad& quad, double alpha,
                std::uint32_t tint = 0xffffffff);
  void showFrame();

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  float sx_ = 1;
  float sy_ = 1;
  SDL_FRect output_{};  // the output in pixels, to which every quad is cut
  std::size_t pictureBytes_;
  TexelRule texelRule_ = TexelRule::Exact;

  // The last frame. The software renderer's output keeps its pixels; other outputs lose theirs
  // when presented, so the frame is drawn into a texture that is copied to the output.
  bool outputKeeps_ = false;
  Uint32 outputFormat_ = 0;
  PixelRect whole_;
  TexturePtr frame_;
  bool frameValid_ = false;
  DrawList shown_;
  std::vector<PixelRect> shownBounds_;        // the pixels each shown item drew
  std::vector<int> shownAge_;                 // how many frames in a row each one stayed the same
  std::vector<std::uint64_t> shownTextures_;  // the sizes of the textures each one drew
  std::vector<std::pair<const void*, std::uint64_t>> shownPackages_;  // by address, their serials
  std::vector<PixelRect> bounds_;
  std::vector<int> age_;
  std::vector<std::uint64_t> textures_;

  // The still items at the bottom, drawn over black.
  TexturePtr still_;
  std::size_t stillCount_ = 0;  // 0: no picture of them

  // While measuring, quads only widen `measured_`.
  bool measuring_ = false;
  PixelRect measured_;
  long long lastArea_ = 0;
};

}  // namespace qv::sdl
