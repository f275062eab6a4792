// Pictures drawn in code, written as the WebP files that packages hold.
#pragma once

#include <cstdint>

#include "platform/device/device.h"

namespace qv::sdl {

// A lossless WebP file of the given RGBA pixels (row by row, four bytes a pixel); empty on
// failure.
Bytes encodeWebp(int width, int height, const std::uint8_t* rgba);

}  // namespace qv::sdl
