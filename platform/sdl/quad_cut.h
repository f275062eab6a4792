// Cuts a picture's quad to the output before it is drawn. SDL's software renderer fills each
// quad's whole extent, off the output included, so a close-up that draws its room's backdrop
// magnified would cost (in time and in memory) many outputs' worth of filling.
//
// The cut runs along texel lines: that renderer takes each corner's texture coordinates as
// whole texels, so a cut through the middle of a texel would shift the picture by up to a
// texel (many pixels, magnified) and tear it where two cut triangles meet. What is drawn is the
// image of the smallest block of whole texels that covers the output, and one texel more on
// each side for the filtering's neighbours: the same picture, drawn as before where it shows.
// Other renderers are handed the same block at exact coordinates.
#pragma once

#include <SDL.h>

namespace qv::sdl {

// How a renderer reads the texture coordinates of a quad's corners.
enum class TexelRule {
  Exact,     // as they are (the GL renderers)
  Software,  // as whole texels, SDL's software renderer's way
};

// Cuts `quad` (corners top left, top right, bottom right, bottom left of a texture of `width` x
// `height` texels, at texture coordinates 0 and 1) to `bounds`, moving its corners and texture
// coordinates. The quad is the texture's image under an affine map: rotation, scale, shear and
// mirroring included. A quad that needs no cut is left as it was. False when nothing of it is
// to be drawn: wholly off the bounds, of no area, or with a corner that is not a number.
bool cutQuad(SDL_Vertex (&quad)[4], int width, int height, const SDL_FRect& bounds, TexelRule rule);

}  // namespace qv::sdl
