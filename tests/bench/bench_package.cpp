// Opening a package: reading the archive from disk, its entry list and its timeline, checked
// whole. One benchmark per package in build/packages/ (run `cmake --build build --target
// packages` first). A level must open in under 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/package/package.h"

namespace {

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
    benchmark::RegisterBenchmark(("open/" + entry.path().filename().string()).c_str(), openPackage,
                                 entry.path().string())
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
