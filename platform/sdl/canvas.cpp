#include "platform/sdl/canvas.h"

#include <SDL_image.h>

#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_ptr.h"

namespace qv::sdl {

struct Canvas::State {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<Renderer> drawer;
};

Canvas::Canvas(int width, int height) : state_(std::make_unique<State>()) {
  SDL_Init(0);
  state_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!state_->surface) return;
  state_->renderer.reset(SDL_CreateSoftwareRenderer(state_->surface.get()));
  if (state_->renderer)
    state_->drawer = std::make_unique<Renderer>(state_->renderer.get(), 0, SDL_PIXELFORMAT_RGBA32);
}

Canvas::~Canvas() {
  state_->drawer.reset();
  state_->renderer.reset();
}

int Canvas::width() const {
  return state_->surface ? state_->surface->w : 0;
}
int Canvas::height() const {
  return state_->surface ? state_->surface->h : 0;
}

void Canvas::draw(const DrawList& items) {
  if (!state_->drawer) return;
  state_->drawer->draw(items);
  SDL_RenderPresent(state_->renderer.get());
}

void Canvas::forget(const PackageFiles& package) {
  if (state_->drawer) state_->drawer->forget(package);
}

std::uint32_t Canvas::pixel(int x, int y) const {
  SDL_Surface* s = state_->surface.get();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool Canvas::savePng(const std::string& path, std::string* error) const {
  if (state_->surface && IMG_SavePNG(state_->surface.get(), path.c_str()) == 0) return true;
  if (error) *error = state_->surface ? SDL_GetError() : "the canvas could not be made";
  return false;
}

Bytes encodePng(int width, int height, const std::uint8_t* rgba) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                  width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!s) return {};
  // Even stored uncompressed, a PNG is its pixels plus a filter byte a row and small headers.
  Bytes out(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height) * 4 + 65536);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  if (!rw) return {};
  const bool ok = IMG_SavePNG_RW(s.get(), rw, 0) == 0;
  out.resize(ok ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  return out;
}

}  // namespace qv::sdl
