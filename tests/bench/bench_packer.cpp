// The packer run again over the game's layouts with every picture in its cache, as the build runs it
// after a change to a layout: reading, composing, checking and writing the archives. It must take
// under a second. Run `cmake --build build --target packages` first, so that the cache is full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "tools/packer/packer.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> gameLayouts() {
  std::vector<std::string> layouts{QV_SOURCE_DIR "/shell/art/package.yaml"};
  for (const auto& e : fs::directory_iterator(QV_SOURCE_DIR "/levels"))
    if (fs::is_regular_file(e.path() / "art" / "package.yaml"))
      layouts.push_back((e.path() / "art" / "package.yaml").string());
  return layouts;
}

void repack(benchmark::State& state) {
  const fs::path out = fs::temp_directory_path() / ("bench-packer-" + std::to_string(::getpid()));
  qv::packer::PackOptions options;
  options.outDir = out.string();
  options.cacheDir = QV_BUILD_DIR "/packer-cache";
  options.kit = QV_SOURCE_DIR "/art";
  options.soundDirs = {QV_BUILD_DIR "/sounds"};
  options.requireDirs = {QV_BUILD_DIR "/requires"};
  const std::vector<std::string> layouts = gameLayouts();
  for (auto _ : state) {
    const qv::packer::PackResult result = qv::packer::pack(layouts, options);
    if (result.bake.baked > 0) {
      state.SkipWithError("the cache lacked pictures: pack the packages first");
      break;
    }
    state.counters["pictures"] = result.bake.pictures;
  }
  fs::remove_all(out);
}
BENCHMARK(repack)->Unit(benchmark::kMillisecond);

}  // namespace
