// The textures of package pictures, decoded from their WebP bytes on first draw and kept in a
// cache bounded by bytes. What the frame under way has drawn is never evicted, since the next
// frame would decode it again: only a frame that shows more than the bound passes it. Each is
// decoded at the largest scale at which it has been drawn since the output last changed size,
// never above its own size. A picture that cannot be read, decoded or uploaded is remembered as
// missing, said once on standard error, and not drawn; one that cannot be had larger stays drawn
// at the size it has. Besides the bound, a change of view lets go of what neither the new view
// nor its neighbours drew (see picture_views.h).
//
// Pictures can also be asked for ahead of their first draw (the next screen's, while an animation
// plays): they are decoded on a worker thread and become textures at the end of a frame, or at
// once when a frame draws one still under way. Such a picture is kept through a change of view or
// two until it is drawn (a screen that shows late), the bound still holding it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/device/device.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/picture_views.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/stretch.h"

namespace qv::sdl {

struct CachedTexture {
  TexturePtr texture;
  int w = 0;
  int h = 0;
};

// What the renderer asks for: a picture of a package, the size that package declares for it,
// and the fraction of that size that it is drawn at.
struct PictureRequest {
  const PackageFiles& package;
  const std::string& picture;
  Size declared;
  double scale = 1;
  bool silhouette = false;  // a white copy with the picture's alpha, which a glow tints
  Rim rim = {};             // for an inner glow, the silhouette's inner rim only
};

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::size_t boundBytes);
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture's texture, at least as large as asked where it can be, or null when it is
  // missing.
  const CachedTexture* get(const PictureRequest& request);
  // Starts decoding the picture on the worker unless it is kept at that scale already.
  void preload(const PictureRequest& request);
  // Ends a frame: at a change of view, what the views around it do not need goes.
  void endFrame();
  // Drops every picture of a package that is going away.
  void forget(const PackageFiles& package);
  // Drops every texture, so that each is decoded again at the scale it is next drawn at.
  void clear();
  void setBound(std::size_t boundBytes) { cache_.setBound(boundBytes); }

  std::size_t bytes() const { return cache_.bytes(); }
  std::size_t bound() const { return cache_.bound(); }
  // How many pictures were decoded so far: every first sight, every one seen again after the
  // bound pushed it out, and every one drawn larger than it was decoded.
  std::size_t decoded() const { return decoded_; }

 private:
  struct Entry {
    CachedTexture texture;
    double scale = 0;       // of the declared size
    std::size_t frame = 0;  // the last frame that drew it
  };
  std::string keyOf(const PictureRequest& request) const;
  // The scale to decode at for `request`, given what is kept under `key`.
  double scaleFor(const PictureRequest& request, const Entry* kept) const;
  // The picture at `scale` of its declared size, or null with the reason in `why`.
  SurfacePtr decode(const PictureRequest& request, double scale, std::string& why) const;
  // Makes the texture of a picture the worker decoded and keeps it; one that failed is left to
  // the next draw, which says why.
  void adopt(PictureDecoder::Done done);
  void forgetWhere(const std::function<bool(const std::string&)>& which);

  SDL_Renderer* renderer_;
  LruCache<Entry> cache_;
  PictureViews views_;
  std::unordered_set<std::string> missing_;
  PictureDecoder decoder_;
  // Made ahead and not drawn yet: how many changes of view each has been kept through.
  std::unordered_map<std::string, int> preloaded_;
  std::size_t decoded_ = 0;
  std::size_t frame_ = 0;  // the frame under way
};

// Turns a decoded surface into a texture that blends by its alpha.
CachedTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace qv::sdl
