#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/sdl/stretch.h"
#include "platform/sdl/window_renderer.h"
#include "sdl/memory_pictures.h"

namespace qv::sdl {
namespace {

using Kind = DeviceEvent::Kind;

// A real window on SDL's offscreen video driver: no screen needed, the same code paths.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Window::open("Quorvels");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Window>>(opened)) << std::get<std::string>(opened);
    window = std::move(std::get<std::unique_ptr<Window>>(opened));
    sdlWindow = SDL_GetWindowFromID(1);
    ASSERT_NE(sdlWindow, nullptr);
    window->wait(0);  // what opening the window reported
  }

  void push(SDL_Event e) {
    e.window.windowID = SDL_GetWindowID(sdlWindow);
    SDL_PushEvent(&e);
  }

  void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(sdlWindow);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Window> window;
  SDL_Window* sdlWindow = nullptr;
};

TEST_F(WindowTest, OpensResizableAtTheStageProportions) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(sdlWindow, &w, &h);
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Quorvels");
  EXPECT_NEAR(w * 5.0 / 8.0, h, 1.0);
  EXPECT_LE(w, 1200);
  EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowTest, ClicksArriveInStageUnitsAfterAResize) {
  SDL_SetWindowSize(sdlWindow, 1000, 400);
  window->wait(0);  // takes the resize
  pushButton(SDL_MOUSEBUTTONDOWN, 500, 100);
  pushButton(SDL_MOUSEBUTTONUP, 250, 300);
  const auto events = window->wait(0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::Press);
  EXPECT_EQ(events[0].stage, (Point{400, 125}));
  EXPECT_EQ(events[1].kind, Kind::Release);
  EXPECT_EQ(events[1].stage, (Point{200, 375}));
}

TEST_F(WindowTest, ClosingGivesDeactivateThenQuit) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  push(e);
  const auto events = window->wait(0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::Deactivate);
  EXPECT_EQ(events[1].kind, Kind::Quit);
}

TEST_F(WindowTest, RedrawsTheLastFrameWhenExposed) {
  window->draw({});
  EXPECT_EQ(window->framesShown(), 1);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  push(e);
  EXPECT_TRUE(window->wait(0).empty());
  EXPECT_EQ(window->framesShown(), 2);
}

TEST_F(WindowTest, ForcedSoftwareRendererDrawsTheWindow) {
  window.reset();
  auto opened = Window::open("Quorvels", 0, RendererChoice::Software);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Window>>(opened)) << std::get<std::string>(opened);
  EXPECT_EQ(std::get<std::unique_ptr<Window>>(opened)->rendererName(), "software");
}

TEST(RendererChoice, TellsRasterisersOnTheProcessorFromGraphicsProcessors) {
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Apple Software Renderer", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (auto [name, processor] : cases) EXPECT_EQ(processorRasteriser(name), processor) << name;
}

// The stage's backdrop (1600 x 1000 declared) decoded at the window's size, and again at the
// new one once the window is resized, up or down.
TEST_F(WindowTest, BringsPicturesBackAtTheScaleOfANewSize) {
  test::MemoryFiles files;
  files.files["room.webp"] = test::solidWebp(0xff0000ff, 1600, 1000);
  bool drawn = false;
  for (Size size : {Size{800, 500}, Size{400, 250}, Size{1200, 750}}) {
    SDL_SetWindowSize(sdlWindow, size.w, size.h);
    window->wait(0);  // takes the resize, and draws the last frame again at the new size
    if (!drawn) window->draw({test::picture(files, "room.webp", {0, 0, 800, 500}, 1, 1600, 1000)});
    drawn = true;
    const Size out = window->outputSize();
    ASSERT_EQ(out, size);
    EXPECT_EQ(window->pictures().bytes, std::size_t{4} * size.w * size.h) << size.w;
  }
}

}  // namespace
}  // namespace qv::sdl
