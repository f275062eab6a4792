// Writing and reading a save record of 200 keys, the size of a large level's record.
#include <benchmark/benchmark.h>

#include "platform/amf/codec.h"

namespace {

using namespace qv::amf;

Object largeRecord() {
  Object r{{"saved", "saved"}, {"labelname", "zoom23"}, {"timeCount", std::int32_t{5421}}};
  for (int i = 1; i <= 150; ++i) r["puzzlesolved" + std::to_string(i)] = i % 2 == 0;
  for (int i = 1; i <= 47; ++i) {
    const std::int32_t kind = i % 20 + 1;
    r["inven" + std::to_string(i)] = i <= 30 ? Array{true, true, kind, "i" + std::to_string(kind)} : Array{};
  }
  return r;
}

void encodeRecord(benchmark::State& state) {
  const Object record = largeRecord();
  for (auto _ : state) benchmark::DoNotOptimize(encode(record));
  state.counters["keys"] = static_cast<double>(record.size());
}
BENCHMARK(encodeRecord)->Unit(benchmark::kMicrosecond);

void decodeRecord(benchmark::State& state) {
  const qv::Bytes bytes = encode(largeRecord());
  for (auto _ : state) benchmark::DoNotOptimize(decode(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(decodeRecord)->Unit(benchmark::kMicrosecond);

void roundTrip(benchmark::State& state) {
  const Object record = largeRecord();
  for (auto _ : state) benchmark::DoNotOptimize(decode(encode(record)));
}
BENCHMARK(roundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
