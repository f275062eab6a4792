#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "platform/sdl/heap.h"
#include "platform/sdl/picture_file.h"

namespace qv::sdl {

namespace {

// Scales are decoded in steps of this fraction of the declared size.
constexpr double kScaleSteps = 32;
// The changes of view a picture made ahead is kept through without being drawn: one made for a
// screen that never showed it (a button the screen hides, a level that failed to start) then goes.
constexpr int kPreloadedViews = 2;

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

std::size_t bytesOf(const CachedTexture& t) {
  return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
}

Size scaledSize(Size declared, double scale) {
  return {scaled(declared.w, scale), scaled(declared.h, scale)};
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

std::string PictureCache::keyOf(const PictureRequest& request) const {
  std::string mark = request.silhouette ? "#" : "";
  if (request.silhouette && request.rim.any())
    mark += std::to_string(request.rim.x) + "," + std::to_string(request.rim.y) + "#";
  return packageKey(request.package) + mark + request.picture;
}

double PictureCache::scaleFor(const PictureRequest& request, const Entry* kept) const {
  // Drawn larger than before: growing (a tween) or magnified (a close-up). Its own size at once
  // spares a decode at every step of the growth.
  return kept ? 1 : steppedScale(request.scale);
}

const CachedTexture* PictureCache::get(const PictureRequest& request) {
  const std::string key = keyOf(request);
  if (decoder_.pending(key)) {
    if (auto done = decoder_.take(key)) adopt(std::move(*done));
  }
  preloaded_.erase(key);
  Entry* hit = cache_.find(key);
  if (hit && hit->scale >= steppedScale(request.scale)) {
    hit->frame = frame_;
    views_.used(key);
    return &hit->texture;
  }
  const double scale = scaleFor(request, hit);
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
  const std::size_t bytes = bytesOf(entry.texture);
  views_.used(key);
  return &cache_.put(key, std::move(entry), bytes).texture;
}

void PictureCache::preload(const PictureRequest& request) {
  std::string key = keyOf(request);
  const Entry* kept = cache_.find(key);
  const double scale = scaleFor(request, kept);
  if ((kept && kept->scale >= steppedScale(request.scale)) || missing_.count(key) || decoder_.pending(key))
    return;
  auto bytes = request.package.read(request.picture);
  if (!bytes) return;  // the draw that wants it says why
  decoder_.add({std::move(key), std::move(*bytes), request.declared, scaledSize(request.declared, scale),
                request.silhouette, request.rim, scale});
}

void PictureCache::adopt(PictureDecoder::Done done) {
  if (!done.surface) return;
  if (const Entry* kept = cache_.find(done.key); kept && kept->scale >= done.scale) return;
  Entry entry{makeTexture(renderer_, done.surface.get()), done.scale, frame_};
  if (!entry.texture.texture) return;
  ++decoded_;
  const std::size_t bytes = bytesOf(entry.texture);
  preloaded_[done.key] = 0;
  cache_.put(done.key, std::move(entry), bytes);
}

SurfacePtr PictureCache::decode(const PictureRequest& request, double scale, std::string& why) const {
  auto bytes = request.package.read(request.picture);
  if (!bytes) {
    why = "the package cannot read it";
    return nullptr;
  }
  return decodeSurface(*bytes, request.declared, scaledSize(request.declared, scale), request.silhouette,
                       request.rim, why);
}

void PictureCache::endFrame() {
  for (PictureDecoder::Done& done : decoder_.takeFinished()) adopt(std::move(done));
  ++frame_;
  if (!views_.endFrame()) return;
  std::vector<std::string> gone;
  cache_.forEachKey([&](const std::string& key) {
    if (!views_.needed(key) && !preloaded_.count(key)) gone.push_back(key);
  });
  for (auto it = preloaded_.begin(); it != preloaded_.end();)
    it = ++it->second >= kPreloadedViews ? preloaded_.erase(it) : std::next(it);
  for (const auto& key : gone) cache_.erase(key);
  if (!gone.empty()) releaseFreedHeap();
}

void PictureCache::forget(const PackageFiles& package) {
  // Keys start with the package's serial.
  const std::string prefix = packageKey(package);
  forgetWhere([&](const std::string& key) { return key.compare(0, prefix.size(), prefix) == 0; });
}

// What is missing stays so: it is not said again at every new output size.
void PictureCache::clear() {
  decoder_.cancel([](const std::string&) { return true; });
  cache_.clear();
  preloaded_.clear();
}

// What is queued or under way goes too: it was wanted for a package, or a scale, that is gone.
void PictureCache::forgetWhere(const std::function<bool(const std::string&)>& which) {
  decoder_.cancel(which);
  std::vector<std::string> gone;  // collected first, then erased
  cache_.forEachKey([&](const std::string& key) {
    if (which(key)) gone.push_back(key);
  });
  for (const auto& key : gone) cache_.erase(key);
  std::erase_if(missing_, which);
  std::erase_if(preloaded_, [&](const auto& kept) { return which(kept.first); });
}

}  // namespace qv::sdl
