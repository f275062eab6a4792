#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace qv::sdl {

namespace {

// By the package's serial, not its address: a package opened where a freed one lay must not be
// shown the old one's pictures.
std::string packageKey(const PackageFiles& package) {
  return std::to_string(package.serial()) + ':';
}

// Every colour channel set to white; only the alpha is kept.
SurfacePtr whiten(SDL_Surface* source) {
  SurfacePtr s(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!s || SDL_LockSurface(s.get()) != 0) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
  }
  SDL_UnlockSurface(s.get());
  return s;
}

}  // namespace

CachedTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  CachedTexture t;
  t.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
  if (!t.texture) return t;
  SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture.get(), SDL_ScaleModeLinear);
  t.w = surface->w;
  t.h = surface->h;
  return t;
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::size_t boundBytes)
    : renderer_(renderer), cache_(boundBytes) {
  IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG);
}

SurfacePtr PictureCache::decode(const PackageFiles& package, const std::string& picture) const {
  auto bytes = package.read(picture);
  if (!bytes || bytes->empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  return SurfacePtr(IMG_Load_RW(rw, 1));
}

const CachedTexture* PictureCache::get(const PackageFiles& package, const std::string& picture,
                                       bool silhouette) {
  const std::string key = packageKey(package) + (silhouette ? "#" : "") + picture;
  if (auto* hit = cache_.find(key)) return hit;
  if (missing_.count(key)) return nullptr;
  SurfacePtr surface = decode(package, picture);
  ++decoded_;
  if (surface && silhouette) surface = whiten(surface.get());
  CachedTexture t = surface ? makeTexture(renderer_, surface.get()) : CachedTexture{};
  if (!t.texture) {
    missing_.insert(key);
    return nullptr;
  }
  const std::size_t bytes = static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
  return &cache_.put(key, std::move(t), bytes);
}

void PictureCache::forget(const PackageFiles& package) {
  // Keys start with the package's serial; collect first, then erase.
  const std::string prefix = packageKey(package);
  std::vector<std::string> gone;
  cache_.forEachKey([&](const std::string& key) {
    if (key.compare(0, prefix.size(), prefix) == 0) gone.push_back(key);
  });
  for (const auto& key : gone) cache_.erase(key);
  std::erase_if(missing_, [&](const std::string& key) { return key.compare(0, prefix.size(), prefix) == 0; });
}

}  // namespace qv::sdl
