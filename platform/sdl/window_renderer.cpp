#include "platform/sdl/window_renderer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qv::sdl {

namespace {

int driverIndex(std::string_view name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
  }
  return -1;
}

// Without a render node no graphics driver is there, and GL could only rasterise on the processor.
bool hasRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

std::string glRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::string_view(info.name).find("opengl") != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

RendererPtr software(SDL_Window* window, std::string& error) {
  // Else SDL may put the window's own pixels on a GL texture, which brings GL back in.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  RendererPtr r(SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE));
  if (!r) error = SDL_GetError();
  return r;
}

}  // namespace

bool processorRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer",
                           "swiftshader", "gdi generic"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

RendererPtr makeWindowRenderer(SDL_Window* window, RendererChoice choice, std::string& error) {
  if (choice == RendererChoice::Software) return software(window, error);
  if (choice == RendererChoice::Gl) {
    int index = driverIndex("opengl");
    if (index < 0) index = driverIndex("opengles2");
    if (index < 0) {
      error = "this SDL has no GL renderer";
      return nullptr;
    }
    RendererPtr r(SDL_CreateRenderer(window, index, 0));
    if (!r) error = SDL_GetError();
    return r;
  }
  const bool named = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  if (!named && !hasRenderNode()) return software(window, error);
  RendererPtr r(SDL_CreateRenderer(window, -1, 0));
  if (named || (r && !processorRasteriser(glRendererOf(r.get())))) {
    if (!r) error = SDL_GetError();
    return r;
  }
  // GL was tried and found on the processor: its libraries stay loaded, the frames cost less.
  r.reset();
  return software(window, error);
}

}  // namespace qv::sdl
