// The framework's costs that a player could feel: writing the save record of the largest level
// (about 100 flags and 50 slots) at an idle or deactivation save.
#include <benchmark/benchmark.h>

#include "framework/save_file.h"

namespace {

struct NullStorage : qv::Storage {
  std::size_t bytes = 0;
  std::optional<qv::Bytes> read(const std::string&) const override { return std::nullopt; }
  bool write(const std::string&, const qv::Bytes& content) override {
    bytes += content.size();
    return true;
  }
};

qv::fw::SaveRecord largestRecord() {
  qv::fw::SaveRecord record;
  record.markSaved();
  record.setLabelname("zoom48");
  record.setTimeCount(5400);
  for (int f = 1; f <= 101; ++f) record.setFlag("woodenstand_taken" + std::to_string(f), f % 3 == 0);
  for (int k = 1; k <= 50; ++k) {
    if (k <= 30)
      record.setSlot(k, qv::fw::SlotEntry{k, "i" + std::to_string(k)});
    else
      record.setSlot(k, std::nullopt);
  }
  return record;
}

void WriteLargestSaveRecord(benchmark::State& state) {
  const qv::fw::SaveRecord record = largestRecord();
  NullStorage storage;
  for (auto _ : state) benchmark::DoNotOptimize(qv::fw::writeSaveFile(storage, 1, record));
  state.counters["bytes"] = static_cast<double>(storage.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(WriteLargestSaveRecord)->Unit(benchmark::kMicrosecond);

void ReadLargestSaveRecord(benchmark::State& state) {
  struct Held : qv::Storage {
    qv::Bytes file;
    std::optional<qv::Bytes> read(const std::string&) const override { return file; }
    bool write(const std::string&, const qv::Bytes& content) override {
      file = content;
      return true;
    }
  } storage;
  qv::fw::writeSaveFile(storage, 1, largestRecord());
  for (auto _ : state) benchmark::DoNotOptimize(qv::fw::readSaveFile(storage, 1));
}
BENCHMARK(ReadLargestSaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
