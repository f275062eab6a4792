// Feeds arbitrary bytes to the save-file reader. Whatever it accepts must survive a second
// trip: writing it and reading that back gives the same bytes again.
#include <cstdint>
#include <cstdlib>

#include "platform/amf/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qv::Bytes input(data, data + size);
  const auto record = qv::amf::decode(input);
  if (!record) return 0;
  const qv::Bytes once = qv::amf::encode(*record);
  const auto again = qv::amf::decode(once);
  if (!again || qv::amf::encode(*again) != once) std::abort();
  return 0;
}
