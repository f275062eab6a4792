#include "platform/sdl/picture_file.h"

#include <webp/decode.h>

#include <algorithm>

namespace qv::sdl {

namespace {

std::string sizeText(int w, int h) {
  return std::to_string(w) + " x " + std::to_string(h);
}

// Why the header refuses the picture, or empty when it may be decoded.
std::string refusal(const WebPBitstreamFeatures& f, Size declared) {
  if (f.width > kMaxPictureSide || f.height > kMaxPictureSide)
    return "it is " + sizeText(f.width, f.height) + " pixels, more than " +
           sizeText(kMaxPictureSide, kMaxPictureSide);
  if (f.width != declared.w || f.height != declared.h)
    return "it is " + sizeText(f.width, f.height) + " pixels where its package declares " +
           sizeText(declared.w, declared.h);
  if (f.has_animation) return "it is an animation";
  return "";
}

}  // namespace

SurfacePtr decodePicture(const Bytes& file, Size declared, Size wanted, std::string& why) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) {
    why = "the decoder cannot start";
    return nullptr;
  }
  // The header alone: a few bytes may declare any size, so nothing is allocated before this.
  const VP8StatusCode header = WebPGetFeatures(file.data(), file.size(), &config.input);
  if (header != VP8_STATUS_OK) {
    why = header == VP8_STATUS_NOT_ENOUGH_DATA ? "it is cut short" : "it is not a WebP picture";
    return nullptr;
  }
  why = refusal(config.input, declared);
  if (!why.empty()) return nullptr;
  const int w = std::clamp(wanted.w, 1, declared.w);
  const int h = std::clamp(wanted.h, 1, declared.h);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    why = std::string("no memory for its pixels: ") + SDL_GetError();
    return nullptr;
  }
  config.options.use_scaling = w != declared.w || h != declared.h;
  config.options.scaled_width = w;
  config.options.scaled_height = h;
  config.output.colorspace = MODE_RGBA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = static_cast<std::uint8_t*>(surface->pixels);
  config.output.u.RGBA.stride = surface->pitch;
  config.output.u.RGBA.size = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(h);
  const VP8StatusCode status = WebPDecode(file.data(), file.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) {
    why = "it cannot be decoded (WebP status " + std::to_string(status) + ")";
    return nullptr;
  }
  return surface;
}

}  // namespace qv::sdl
