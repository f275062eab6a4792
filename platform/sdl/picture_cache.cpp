#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/sdl/heap.h"
#include "platform/sdl/picture_file.h"

namespace qv::sdl {

namespace {

// Scales are decoded in steps of this fraction of the declared size.
constexpr double kScaleSteps = 32;

// By the package's serial, not its address: a package opened where a freed one lay must not be
// shown the old one's pictures.
std::string packageKey(const PackageFiles& package) {
  return std::to_string(package.serial()) + ':';
}

double steppedScale(double scale) {
  // A scale a hair above a step (rounding in the corners' arithmetic) takes that step.
  const double steps = std::ceil(scale * kScaleSteps - 0.05);
  return std::clamp(steps / kScaleSteps, 1 / kScaleSteps, 1.0);
}

int scaled(int side, double scale) {
  return std::max(1, std::min(side, static_cast<int>(std::ceil(side * scale - 1e-6))));
}

// Every colour channel set to white; only the alpha is kept.
void whiten(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
  }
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
  cache_.setPinned([this](const Entry& e) { return e.frame == frame_; });
}

const CachedTexture* PictureCache::get(const PictureRequest& request) {
  const std::string key = packageKey(request.package) + (request.silhouette ? "#" : "") + request.picture;
  double scale = steppedScale(request.scale);
  Entry* hit = cache_.find(key);
  if (hit && hit->scale >= scale) {
    hit->frame = frame_;
    views_.used(key);
    return &hit->texture;
  }
  // Drawn larger than before: growing (a tween) or magnified (a close-up). Its own size at once
  // spares a decode at every step of the growth.
  if (hit) scale = 1;
  if (missing_.count(key)) return nullptr;
  std::string why;
  SurfacePtr surface = decode(request, scale, why);
  ++decoded_;
  Entry entry{surface ? makeTexture(renderer_, surface.get()) : CachedTexture{}, scale, frame_};
  if (!entry.texture.texture) {
    if (surface) why = std::string("it cannot be uploaded: ") + SDL_GetError();
    std::fprintf(stderr, "picture %s is not drawn%s: %s\n", request.picture.c_str(), hit ? " larger" : "",
                 why.c_str());
    if (hit) {
      // It stays as it was, and is not tried larger again until the output changes size.
      hit->scale = 1;
      hit->frame = frame_;
      views_.used(key);
      return &hit->texture;
    }
    missing_.insert(key);
    return nullptr;
  }
  const std::size_t bytes =
      static_cast<std::size_t>(entry.texture.w) * static_cast<std::size_t>(entry.texture.h) * 4;
  views_.used(key);
  return &cache_.put(key, std::move(entry), bytes).texture;
}

SurfacePtr PictureCache::decode(const PictureRequest& request, double scale, std::string& why) const {
  auto bytes = request.package.read(request.picture);
  if (!bytes) {
    why = "the package cannot read it";
    return nullptr;
  }
  const Size wanted{scaled(request.declared.w, scale), scaled(request.declared.h, scale)};
  SurfacePtr surface = decodePicture(*bytes, request.declared, wanted, why);
  if (surface && request.silhouette) whiten(surface.get());
  return surface;
}

void PictureCache::endFrame() {
  ++frame_;
  if (!views_.endFrame()) return;
  std::vector<std::string> gone;
  cache_.forEachKey([&](const std::string& key) {
    if (!views_.needed(key)) gone.push_back(key);
  });
  for (const auto& key : gone) cache_.erase(key);
  if (!gone.empty()) releaseFreedHeap();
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
