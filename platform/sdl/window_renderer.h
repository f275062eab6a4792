// Which of SDL's renderers draws the window. Where GL runs on a graphics processor it is the
// faster; where it is only a rasteriser on the processor (Mesa's llvmpipe, a virtual screen, a
// machine without a graphics driver), SDL's software renderer draws the frames that change only
// in part faster and keeps the GL libraries out of the process, tens of MiB.
#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/window.h"

namespace qv::sdl {

// Makes the renderer of `window` as chosen; null, with the reason in `error`, when it cannot.
// A renderer named in SDL_RENDER_DRIVER overrides the automatic choice.
RendererPtr makeWindowRenderer(SDL_Window* window, RendererChoice choice, std::string& error);

// Whether a GL_RENDERER string names a rasteriser that runs on the processor.
bool processorRasteriser(std::string_view glRenderer);

}  // namespace qv::sdl
