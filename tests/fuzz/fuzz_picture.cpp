// Feeds the picture check and its decoder whatever libFuzzer makes. The first byte chooses the
// scale to decode at; the size the package declares is the file's own, and one pixel more, so
// that inputs reach the decoder as well as the refusal. Any input must give a picture of the
// size asked, or a reason.
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sdl/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int eighths = data[0] % 8 + 1;
  const qv::Bytes file(data + 1, data + size);
  int w = 0;
  int h = 0;
  if (!WebPGetInfo(file.data(), file.size(), &w, &h)) w = h = 1;
  for (const qv::sdl::Size declared : {qv::sdl::Size{w, h}, qv::sdl::Size{w + 1, h}}) {
    const qv::sdl::Size wanted{std::max(1, declared.w * eighths / 8), std::max(1, declared.h * eighths / 8)};
    std::string why;
    qv::sdl::SurfacePtr picture = qv::sdl::decodePicture(file, declared, wanted, why);
    if (!picture && why.empty()) std::abort();
    if (picture && (picture->w != wanted.w || picture->h != wanted.h)) std::abort();
  }
  return 0;
}
