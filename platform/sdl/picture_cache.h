// The textures of package pictures, decoded from their WebP bytes on first draw and kept in a
// cache bounded by bytes. A picture that cannot be read or decoded is remembered as missing, so
// it is neither retried every frame nor drawn.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

#include "platform/device/device.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_ptr.h"

namespace qv::sdl {

struct CachedTexture {
  TexturePtr texture;
  int w = 0;
  int h = 0;
};

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::size_t boundBytes);

  // The picture's texture, or null when it is missing. `silhouette` asks for a white copy with
  // the picture's alpha, which a glow tints with its colour.
  const CachedTexture* get(const PackageFiles& package, const std::string& picture, bool silhouette = false);
  // Drops every picture of a package that is going away.
  void forget(const PackageFiles& package);

  std::size_t bytes() const { return cache_.bytes(); }
  std::size_t bound() const { return cache_.bound(); }
  // How many pictures were decoded so far: every first sight, and every one seen again after
  // the bound pushed it out.
  std::size_t decoded() const { return decoded_; }

 private:
  SurfacePtr decode(const PackageFiles& package, const std::string& picture) const;

  SDL_Renderer* renderer_;
  LruCache<CachedTexture> cache_;
  std::unordered_set<std::string> missing_;
  std::size_t decoded_ = 0;
};

// Turns a decoded surface into a texture that blends by its alpha.
CachedTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace qv::sdl
