// The mask of an inner glow: a white picture whose alpha is full along the inside of the
// picture's edge (where its alpha meets the transparent, or the border) and fades out within
// about half of `rimX` and `rimY` pixels, as a glow blurred by that much shows.
// Made once per decode, so a frame with a glow costs no more to draw than one without.
#pragma once

#include <SDL.h>

namespace qv::sdl {

// Turns the RGBA32 surface `s` into its inner rim, in place.
void makeInnerRim(SDL_Surface* s, int rimX, int rimY);

}  // namespace qv::sdl
