// How long a frame of a busy stage, a drawing of it, a hit test and a large jump take.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

namespace qv {
namespace {

std::uint64_t frameTime(std::uint64_t n) {
  return (n * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

Library busyLibrary() {
  Library lib;
  Symbol& still = lib.symbols["still"];
  still.name = "still";
  still.picture = Picture{"still.webp", {0, 0, 30, 30}, 60, 60};
  // A ten-frame animation whose part moves and turns on every frame.
  Symbol& strip = lib.symbols["strip"];
  strip.name = "strip";
  strip.frames = 10;
  Pose from;
  Pose to;
  to.x = 40;
  to.rotation = 90;
  strip.children.push_back({"part", "still", 1, 10, {{1, from}, {10, to}}});
  return lib;
}

// 2,000 clips: 200 playing animations of two clips each and 1,600 still pictures, in 20 groups.
struct BusyStage {
  Library lib = busyLibrary();
  Stage stage;
  BusyStage() {
    for (int g = 0; g < 20; ++g) {
      ClipPtr group = Clip::makeEmpty("group" + std::to_string(g));
      group->moveTo({double(g % 5) * 160, double(g / 5) * 120});
      for (int i = 0; i < 90; ++i) {
        const bool playing = i < 10;
        ClipPtr clip = Clip::make(lib, playing ? "strip" : "still", nullptr);
        clip->moveTo({double(i % 10) * 15, double(i / 10) * 12});
        group->addChild(clip);
      }
      stage.root().addChild(group);
    }
  }
};

void FrameOfABusyStage(benchmark::State& state) {
  BusyStage busy;
  std::uint64_t frame = 0;
  for (auto _ : state) busy.stage.advanceTo(frameTime(++frame));
  state.SetLabel("2,000 clips, 200 playing");
}
BENCHMARK(FrameOfABusyStage)->Unit(benchmark::kMicrosecond);

void DrawABusyStage(benchmark::State& state) {
  BusyStage busy;
  for (auto _ : state) benchmark::DoNotOptimize(busy.stage.draw());
}
BENCHMARK(DrawABusyStage)->Unit(benchmark::kMicrosecond);

void PointerOverABusyStage(benchmark::State& state) {
  BusyStage busy;
  double x = 0;
  for (auto _ : state) {
    busy.stage.pointerMove({x, 250});
    x = x >= 800 ? 0 : x + 7;
  }
}
BENCHMARK(PointerOverABusyStage)->Unit(benchmark::kMicrosecond);

// A view of 300 children, a third of them with a child of their own.
Library viewLibrary() {
  Library lib = busyLibrary();
  Symbol& view = lib.symbols["view"];
  view.name = "view";
  view.frames = 2;
  view.labels = {{"zoom1", 2}};
  for (int i = 0; i < 300; ++i) {
    Pose pose;
    pose.x = i % 20 * 40;
    pose.y = i / 20 * 30;
    view.children.push_back({"c" + std::to_string(i), i % 3 ? "still" : "strip", 2, 2, {{2, pose}}});
  }
  return lib;
}

void JumpBuildingThreeHundredChildren(benchmark::State& state) {
  Library lib = viewLibrary();
  Stage stage;
  ClipPtr view = Clip::make(lib, "view", nullptr);
  stage.root().addChild(view);
  view->stop();
  for (auto _ : state) {
    view->jumpTo("zoom1");
    state.PauseTiming();
    view->jumpTo(1);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(view->child("c0") ? 0 : 300) + " children");
}
BENCHMARK(JumpBuildingThreeHundredChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
