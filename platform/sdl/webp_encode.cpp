#include "platform/sdl/webp_encode.h"

#include <webp/encode.h>

namespace qv::sdl {

Bytes encodeWebp(int width, int height, const std::uint8_t* rgba) {
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(rgba, width, height, width * 4, &out);
  Bytes bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

}  // namespace qv::sdl
