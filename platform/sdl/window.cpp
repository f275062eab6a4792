#include "platform/sdl/window.h"

#include <algorithm>
#include <string>

#include "platform/sdl/event_mapper.h"
#include "platform/sdl/heap.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/window_renderer.h"

namespace qv::sdl {

namespace {

constexpr Size kPreferredSize{1200, 750};

Size usableScreen() {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
  return {r.w, r.h};
}

}  // namespace

struct Window::State {
  bool videoStarted = false;
  WindowPtr window;
  RendererPtr renderer;
  std::unique_ptr<Renderer> drawer;
  EventMapper mapper;
  Uint64 start = 0;
  bool hasShown = false;
  int frames = 0;
  SDL_Cursor* hand = nullptr;

  ~State() {
    if (hand) SDL_FreeCursor(hand);
    drawer.reset();
    renderer.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  Size windowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    return {w, h};
  }

  void present() {
    SDL_RenderPresent(renderer.get());
    ++frames;
  }
};

Window::Window() : state_(std::make_unique<State>()) {}
Window::~Window() = default;

std::variant<std::unique_ptr<Window>, std::string> Window::open(const std::string& title,
                                                                std::size_t pictureBytes,
                                                                RendererChoice choice) {
  std::unique_ptr<Window> w(new Window());
  State& s = *w->state_;
  keepHeapNearLive();
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return std::string("The screen cannot be opened: ") + SDL_GetError();
  }
  s.videoStarted = true;
  // Without a screen SDL falls back to drawing nowhere; only a caller who asked for that gets it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    return std::string("There is no screen to open the window on");
  }
  const Size size = openingSize(usableScreen(), kPreferredSize);
  s.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                  size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!s.window) return std::string("The window cannot be opened: ") + SDL_GetError();
  std::string why;
  s.renderer = makeWindowRenderer(s.window.get(), choice, why);
  if (!s.renderer) return "The window cannot be drawn: " + why;
  s.drawer = std::make_unique<Renderer>(s.renderer.get(), pictureBytes);
  s.start = SDL_GetTicks64();
  return w;
}

std::uint64_t Window::now() const {
  return SDL_GetTicks64() - state_->start;
}

std::vector<DeviceEvent> Window::wait(int waitMs) {
  State& s = *state_;
  std::vector<DeviceEvent> out;
  SDL_Event e;
  bool got = waitMs == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, waitMs < 0 ? -1 : waitMs);
  bool repaint = false;
  while (got) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
      toggleFullScreen();
    } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      repaint = true;
    } else {
      s.mapper.map(e, s.windowSize(), out);
    }
    got = SDL_PollEvent(&e);
  }
  if (repaint && s.hasShown) {
    s.drawer->repaint();
    s.present();
  }
  return out;
}

// A frame that looks like the one shown is not presented again.
void Window::draw(const DrawList& items) {
  if (state_->drawer->draw(items) || !state_->hasShown) state_->present();
  state_->hasShown = true;
}

void Window::preload(const DrawList& items) {
  state_->drawer->preload(items);
}

void Window::toggleFullScreen() {
  SDL_Window* w = state_->window.get();
  const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::showHandCursor(bool hand) {
  if (hand && !state_->hand) state_->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_SetCursor(hand && state_->hand ? state_->hand : SDL_GetDefaultCursor());
}

int Window::refreshMs() const {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(state_->window.get());
  if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return 16;
  return std::max(1, 1000 / mode.refresh_rate);
}

int Window::framesShown() const {
  return state_->frames;
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(state_->renderer.get(), &info) != 0 || !info.name) return "unknown";
  return info.name;
}

Size Window::outputSize() const {
  Size out;
  SDL_GetRendererOutputSize(state_->renderer.get(), &out.w, &out.h);
  return out;
}

Window::Pictures Window::pictures() const {
  const PictureCache& p = state_->drawer->pictures();
  return {p.decoded(), p.bytes(), p.bound()};
}

}  // namespace qv::sdl
