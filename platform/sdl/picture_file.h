// Package pictures as files: a WebP file is read only after its header has been checked against
// the size its package declares and a fixed bound, and decoded at the size it will be drawn.
// Nothing else is decoded: a file of any other format under a picture's name is refused.
#pragma once

#include <string>

#include "platform/device/device.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/stretch.h"

namespace qv::sdl {

// A stage at two pixels a unit is 1600 x 1000; no picture the game draws comes near this.
inline constexpr int kMaxPictureSide = 4096;

// The picture decoded to `wanted` pixels (at most its own size, scaled down evenly when less),
// straight alpha, SDL_PIXELFORMAT_RGBA32. Null, with the reason in `why`, when the file is not
// a WebP picture, its header differs from `declared` or passes the bound, or it cannot be
// decoded whole.
SurfacePtr decodePicture(const Bytes& file, Size declared, Size wanted, std::string& why);

}  // namespace qv::sdl
