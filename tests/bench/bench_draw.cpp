// Drawing level 1's rooms with the game's renderer, offscreen: a room seen for the first time
// (its pictures decoded from the package, then the first frame drawn), a room and close-ups drawn
// again from the picture cache, and a walk through every view that shows the cache keeping to its bound.
// Run by hand: build/bench_draw (needs build/packages/quorvel1.pack).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>

#include "platform/package/package.h"
#include "platform/runtime/stage.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_ptr.h"

namespace qv {
namespace {

const Package& level1() {
  static std::unique_ptr<Package> package = [] {
    auto opened = Package::openFile(QV_BUILD_DIR "/packages/quorvel1.pack");
    if (auto* why = std::get_if<std::string>(&opened)) throw std::runtime_error(*why);
    return std::move(std::get<std::unique_ptr<Package>>(opened));
  }();
  return *package;
}

// Level 1's clip on a stage, and an offscreen renderer of the window's usual size.
struct Room {
  explicit Room(int width, int height, std::size_t pictureBytes = 0) {
    SDL_Init(0);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(SDL_GetError());
    drawer = std::make_unique<sdl::Renderer>(renderer.get(), pictureBytes);
    const Library& library = level1().library();
    clip = Clip::make(library, library.root, &level1());
    stage.root().addChild(clip);
  }
  // The scene labels: the rooms, close-ups and inner views (not the start and end screens).
  std::vector<std::string> views() const {
    std::vector<std::string> out;
    for (const auto& [label, frame] : level1().library().find(level1().library().root)->labels)
      if (label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner"))
        out.push_back(label);
    return out;
  }
  void show(const std::string& label) {
    clip->jumpTo(label);
    drawer->draw(stage.draw());
    SDL_RenderPresent(renderer.get());
  }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::Renderer> drawer;
  Stage stage;
  ClipPtr clip;
};

// Decode and first draw: a fresh cache each time, so every picture of the room is decoded. The
// second argument is the output's width: at 16 pixels the drawing costs next to nothing, which
// leaves the decoding.
void FirstSightOfARoom(benchmark::State& state) {
  const std::string label = "main" + std::to_string(state.range(0));
  const int width = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto room = std::make_unique<Room>(width, width * 5 / 8);
    state.ResumeTiming();
    room->show(label);
    state.PauseTiming();
    state.counters["decoded_MiB"] = static_cast<double>(room->drawer->pictures().bytes()) / (1 << 20);
    room.reset();  // the teardown is not the room's cost
    state.ResumeTiming();
  }
}
BENCHMARK(FirstSightOfARoom)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {1152, 16}})
    ->Unit(benchmark::kMillisecond);

// The same view drawn whole again, its pictures in the cache: the cost of a frame that changes
// everything (the level moved by half a unit and back, so that every item is new). A close-up
// draws its room's pictures magnified, mostly off the output (`zoom12` most of all).
void ViewFromTheCache(benchmark::State& state, const char* view) {
  Room room(1152, 720);
  room.show(view);
  double x = 0;
  for (auto _ : state) {
    x = x == 0 ? 0.5 : 0;
    room.clip->setX(x);
    room.drawer->draw(room.stage.draw());
    SDL_RenderPresent(room.renderer.get());
  }
}
BENCHMARK_CAPTURE(ViewFromTheCache, main1, "main1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ViewFromTheCache, zoom9, "zoom9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ViewFromTheCache, zoom12, "zoom12")->Unit(benchmark::kMillisecond);

// One part of a view fading by turns, the rest still: what most frames cost once only the
// changed area is drawn. The part is the view's topmost clip that draws a picture of its own.
void APartOfAViewChanging(benchmark::State& state, const char* view) {
  Room room(1152, 720);
  room.show(view);
  Clip* part = nullptr;
  std::function<void(Clip&)> find = [&](Clip& c) {
    for (int i = 0; i < c.numChildren(); ++i) find(*c.childAt(i));
    if (!part && c.width() > 0 && c.width() < 200 && c.numChildren() == 0) part = &c;
  };
  find(*room.clip);
  if (!part) return state.SkipWithError("the view has no small part");
  double alpha = 1;
  for (auto _ : state) {
    alpha = alpha == 1 ? 0.5 : 1;
    part->setAlpha(alpha);
    room.drawer->draw(room.stage.draw());
    SDL_RenderPresent(room.renderer.get());
  }
  state.counters["area_drawn_%"] = 100.0 * static_cast<double>(room.drawer->lastAreaDrawn()) / (1152.0 * 720);
}
BENCHMARK_CAPTURE(APartOfAViewChanging, main1, "main1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(APartOfAViewChanging, zoom12, "zoom12")->Unit(benchmark::kMillisecond);

// Every view in turn, twice, under a bound of `range(0)` MiB: the cache never holds more than it.
void WalkEveryViewUnderABound(benchmark::State& state) {
  const std::size_t bound = static_cast<std::size_t>(state.range(0)) << 20;
  std::size_t most = 0;
  std::size_t views = 0;
  for (auto _ : state) {
    Room room(1152, 720, bound);
    const auto labels = room.views();
    views = labels.size();
    for (int round = 0; round < 2; ++round) {
      for (const std::string& label : labels) {
        room.show(label);
        most = std::max(most, room.drawer->pictures().bytes());
      }
    }
  }
  state.counters["views"] = static_cast<double>(views);
  state.counters["bound_MiB"] = static_cast<double>(bound) / (1 << 20);
  state.counters["most_held_MiB"] = static_cast<double>(most) / (1 << 20);
  if (most > bound) state.SkipWithError("the picture cache held more than its bound");
}
BENCHMARK(WalkEveryViewUnderABound)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qv
