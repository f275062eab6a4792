// How long the shell's roads take with the whole game headless (headless_run.h): launch to the
// title screen, title to menu, and the preview pressed to the start screen of the test level
// shipped with the app, of the game's level 1, and of the test level served over loopback HTTP. The clock is
// virtual: "game_ms" is the game time the road took (its animations' own length), the benchmark's time the
// processing. Run by hand: build/bench_window_roads.
#include <benchmark/benchmark.h>

#include "headless_run.h"
#include "loopback_server.h"
#include "test_levels.h"

namespace qv::window {
namespace {

void toTitle(HeadlessRun& run) {
  if (!run.runUntil([&] { return run.shell().clip().frameLabel() == "Title"; }))
    throw std::runtime_error("the title screen never showed");
}

void toMenu(HeadlessRun& run) {
  toTitle(run);
  run.tap("Titlecontinue");
}

void LaunchToTitle(benchmark::State& state) {
  std::uint64_t gameMs = 0;
  for (auto _ : state) {
    HeadlessRun run;
    run.start(QV_GAME_PACKAGES);
    toTitle(run);
    gameMs = run.display.now();
  }
  state.counters["game_ms"] = static_cast<double>(gameMs);
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond);

void TitleToMenu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessRun run;
    run.start(QV_GAME_PACKAGES);
    toTitle(run);
    state.ResumeTiming();
    run.tap("Titlecontinue");  // the press, one frame, and the menu drawn
    benchmark::DoNotOptimize(run.shell().clip().frameLabel());
  }
}
BENCHMARK(TitleToMenu)->Unit(benchmark::kMillisecond);

void previewToStart(benchmark::State& state, int level, const std::string& assetHost) {
  std::uint64_t gameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessRun run;
    run.start(QV_GAME_PACKAGES, assetHost);
    toMenu(run);
    run.tap("icon_clip1.a" + std::to_string(level));
    const std::uint64_t pressed = run.display.now();
    state.ResumeTiming();
    run.tap("icon_clip2");
    if (!run.runUntil([&] { return run.onStartScreen(level); }))
      throw std::runtime_error("the level never showed its start screen");
    gameMs = run.display.now() - pressed;
  }
  state.counters["game_ms"] = static_cast<double>(gameMs);
}

void PreviewToStartShipped(benchmark::State& state) {
  previewToStart(state, kShippedLevel, "");
}
BENCHMARK(PreviewToStartShipped)->Unit(benchmark::kMillisecond)->UseRealTime();

void PreviewToStartLevel1(benchmark::State& state) {
  previewToStart(state, 1, "");
}
BENCHMARK(PreviewToStartLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();

void PreviewToStartServed(benchmark::State& state) {
  test::LoopbackServer server;
  const Bytes package = testLevelPackage(QV_GAME_PACKAGES);
  server.route("/quorvels/assets/quorvel" + std::to_string(kRemoteLevel) + ".pack",
               {.body = std::string(package.begin(), package.end())});
  server.listen();
  previewToStart(state, kRemoteLevel, server.url(""));
}
BENCHMARK(PreviewToStartServed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv::window
