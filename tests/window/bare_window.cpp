// The least a window of the game's size costs: a bare SDL program that opens it, draws one
// texture of its size over it and presents, frame after frame. scripts/measure-level runs it
// beside the game, with the same renderer, so that the game's memory and frame times can be read
// against it. Prints its renderer, its resident memory and its frame times.
// Usage: build/bare_window [FRAMES] (600 by default)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1152;
constexpr int kHeight = 720;

void printMemory(const char* when) {
  std::ifstream status("/proc/self/status");
  std::string key;
  double rss = 0;
  double peak = 0;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kib) rss = kib / 1024;
    if (key == "VmHWM:" && status >> kib) peak = kib / 1024;
  }
  std::printf("memory %s: VmRSS %.1f MiB, VmHWM %.1f MiB\n", when, rss, peak);
}

SDL_Texture* pattern(SDL_Renderer* renderer) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  if (!t) return nullptr;
  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      px[static_cast<std::size_t>(y) * kWidth + x] = 0xff000000u | static_cast<Uint32>(x % 256) << 16 |
                                                     static_cast<Uint32>(y % 256) << 8 | ((x ^ y) & 0xff);
  SDL_UpdateTexture(t, nullptr, px.data(), kWidth * 4);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? pattern(renderer) : nullptr;
  if (!texture) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer %s, %d x %d\n", info.name ? info.name : "unknown", kWidth, kHeight);
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (i == 0) printMemory("at the first frame");
  }
  printMemory(("after " + std::to_string(frames) + " frames").c_str());
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
  };
  std::printf("frame: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n", at(0.5), at(0.99),
              ms.back());
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
