// How long the shell's roads take: launch to the title screen, title to menu, and pressing the
// preview to the start screen of a level that travels with the app and of one served over HTTP.
// The clock is virtual, so the animations' own length (a counter, in ms of game time) adds to the
// processing time measured here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <variant>

#include "../net/loopback_server.h"
#include "fakes.h"
#include "packages.h"
#include "platform/net/curl_http.h"
#include "shell/shell.h"

namespace qv::test {
namespace {

constexpr std::size_t kLevelSize = 6 << 20;  // about a level's pictures and sounds

std::unique_ptr<Package> openShell() {
  auto opened = Package::openFile(QV_SHELL_PACKAGE);
  if (auto* reason = std::get_if<std::string>(&opened)) throw std::runtime_error(*reason);
  return std::move(std::get<std::unique_ptr<Package>>(opened));
}

struct Rig {
  Stage stage;
  CountingSound sound;
  MemoryStorage storage;
  CurlHttp http;
  RecordingSystem system;
  std::unique_ptr<Package> package;
  std::unique_ptr<Shell> shell;

  void make(const std::string& packagesUrl, const std::string& assetHost) {
    package = openShell();
    shell = std::make_unique<Shell>(ShellDevices{stage, sound, storage, http, system},
                                    testSettings(assetHost, packagesUrl, "1"), fakeLevels({1, 3}), *package);
    shell->start();
  }
  // Turns of the app's loop on a virtual clock, as the app runs headless: the network, then the
  // clock on to what is due next (in steps of 10 ms while a transfer runs).
  void runUntil(const std::function<bool()>& done) {
    for (;;) {
      http.pump();
      if (done()) return;
      std::uint64_t due = stage.nextDue();
      stage.advanceTo(http.busy() || due == kNever ? stage.now() + 10 : std::max(due, stage.now() + 1));
      if (done()) return;
      if (http.busy()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  void tap(const char* path) {
    Rect box = shell->clip().at(path).bounds(nullptr);
    Point centre{box.x + box.w / 2, box.y + box.h / 2};
    stage.pointerDown(centre);
    stage.pointerUp(centre);
  }
  void toMenu() {
    runUntil([&] { return shell->clip().frameLabel() == "Title"; });
    tap("Titlecontinue");
  }
  void enter(const char* icon) {
    tap(icon);
    tap("icon_clip2");
  }
};

std::filesystem::path levelFolder() {
  auto folder = std::filesystem::temp_directory_path() / "quorvels-bench-packages";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "quorvel1.pack", std::ios::binary) << [] {
    Bytes bytes = levelPackageBytes(kLevelSize);
    return std::string(bytes.begin(), bytes.end());
  }();
  return folder;
}

void LaunchToTitle(benchmark::State& state) {
  std::uint64_t gameMs = 0;
  for (auto _ : state) {
    Rig rig;
    rig.make("file:///nowhere", "file:///nowhere");
    rig.runUntil([&] { return rig.shell->clip().frameLabel() == "Title"; });
    gameMs = rig.stage.now();
  }
  state.counters["game_ms"] = static_cast<double>(gameMs);
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond);

void TitleToMenu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Rig rig;
    rig.make("file:///nowhere", "file:///nowhere");
    rig.runUntil([&] { return rig.shell->clip().frameLabel() == "Title"; });
    state.ResumeTiming();
    rig.tap("Titlecontinue");
    benchmark::DoNotOptimize(rig.shell->clip().frameLabel());
  }
}
BENCHMARK(TitleToMenu)->Unit(benchmark::kMicrosecond);

void PreviewToStartShipped(benchmark::State& state) {
  const std::string packages = fileUrl(levelFolder().string());
  std::uint64_t gameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Rig rig;
    rig.make(packages, "file:///nowhere");
    rig.toMenu();
    std::uint64_t pressed = rig.stage.now();
    state.ResumeTiming();
    rig.enter("icon_clip1.a1");
    rig.runUntil([&] { return rig.shell->levelClip(1) != nullptr; });
    gameMs = rig.stage.now() - pressed;
  }
  state.counters["game_ms"] = static_cast<double>(gameMs);
}
BENCHMARK(PreviewToStartShipped)->Unit(benchmark::kMillisecond)->UseRealTime();

void PreviewToStartServed(benchmark::State& state) {
  const Bytes level = levelPackageBytes(kLevelSize);
  LoopbackServer server;
  server.route("/quorvels/assets/quorvel3.pack",
               {LoopbackServer::Reply::Body, std::string(level.begin(), level.end()), level.size(), 0, {}});
  server.listen();
  for (auto _ : state) {
    state.PauseTiming();
    Rig rig;
    rig.make("file:///nowhere", server.url(""));
    rig.toMenu();
    state.ResumeTiming();
    rig.enter("icon_clip1.a3");
    rig.runUntil([&] { return rig.shell->levelClip(3) != nullptr; });
  }
}
BENCHMARK(PreviewToStartServed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv::test
