// Opening a package: reading the archive from disk, its entry list and its timeline, checked
// whole. One benchmark per package in build/packages/ (run `cmake --build build --target
// packages` first). A level must open in under 30 ms.
//
// And what an open package and its background loop keep resident: `held/` counts the growth of
// the process's resident memory while a package is open, `loop/` while its longest sound plays
// looped on the mixer (SDL's dummy audio driver). Run each alone, in a process of its own, so
// that nothing freed before it counts: bench_package --benchmark_filter=held/quorvel1.pack
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/package/package.h"
#include "platform/sdl/sound.h"

namespace {

double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key)
    if (key == "VmRSS:" && status >> kib) break;
  return kib / 1024;
}

std::unique_ptr<qv::Package> openOrSkip(benchmark::State& state, const std::string& path) {
  auto opened = qv::Package::openFile(path);
  if (auto* why = std::get_if<std::string>(&opened)) {
    state.SkipWithError(why->c_str());
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<qv::Package>>(opened));
}

void heldPackage(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const double before = residentMiB();
    auto package = openOrSkip(state, path);
    if (!package) break;
    state.counters["resident_mib"] = residentMiB() - before;
  }
}

void loopedSound(benchmark::State& state, const std::string& path) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto package = openOrSkip(state, path);
  if (!package) return;
  std::string longest;
  std::size_t longestBytes = 0;
  for (const auto& [name, file] : package->library().sounds)
    if (auto bytes = package->read(file); bytes && bytes->size() > longestBytes) {
      longest = file;
      longestBytes = bytes->size();
    }
  qv::sdl::MixerSound sound;
  if (longest.empty() || !sound.available()) return state.SkipWithError("no sound to play");
  for (auto _ : state) {
    const double before = residentMiB();
    const auto loop = sound.play(*package, longest, 1, true);
    SDL_Delay(500);  // half a second of it heard
    state.counters["resident_mib"] = residentMiB() - before;
    sound.stop(loop);
  }
  state.counters["file_kib"] = static_cast<double>(longestBytes) / 1024;
}

void openPackage(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto opened = qv::Package::openFile(path);
    if (!std::holds_alternative<std::unique_ptr<qv::Package>>(opened)) {
      state.SkipWithError(std::get<std::string>(opened).c_str());
      break;
    }
    benchmark::DoNotOptimize(opened);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

const bool registered = [] {
  std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "packages";
  if (!std::filesystem::is_directory(dir)) return false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".pack") continue;
    const std::string name = entry.path().filename().string();
    benchmark::RegisterBenchmark(("open/" + name).c_str(), openPackage, entry.path().string())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("held/" + name).c_str(), heldPackage, entry.path().string())->Iterations(1);
    benchmark::RegisterBenchmark(("loop/" + name).c_str(), loopedSound, entry.path().string())->Iterations(1);
  }
  return true;
}();

}  // namespace
