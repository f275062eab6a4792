// Feeds the package reader whatever libFuzzer makes: whole archives, and bare timelines (input
// that starts with '{'), so that both the zip layer and the JSON checks are explored. Any input
// must give a package or a message, never a crash; every file an opened package names is read too.
#include <cstdint>
#include <cstdlib>

#include "platform/package/package.h"
#include "platform/package/timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == '{') {
    auto decoded = qv::decodeTimeline(std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto* lib = std::get_if<qv::Library>(&decoded)) {
      // What the reader accepts, the writer must write and the reader accept again.
      auto again = qv::decodeTimeline(qv::encodeTimeline(*lib));
      if (!std::holds_alternative<qv::Library>(again)) std::abort();
    } else if (std::get<std::string>(decoded).empty()) {
      std::abort();
    }
    return 0;
  }
  auto opened = qv::Package::open(qv::Bytes(data, data + size));
  if (auto* package = std::get_if<std::unique_ptr<qv::Package>>(&opened)) {
    for (const auto& [name, symbol] : (*package)->library().symbols)
      if (symbol.picture) (void)(*package)->read(symbol.picture->id);
    for (const auto& [name, file] : (*package)->library().sounds) (void)(*package)->read(file);
  } else if (std::get<std::string>(opened).empty()) {
    std::abort();
  }
  return 0;
}
