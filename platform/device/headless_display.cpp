#include "platform/device/headless_display.h"

namespace qv {

std::vector<DeviceEvent> HeadlessDisplay::wait(int waitMs) {
  std::vector<DeviceEvent> out(pending_.begin(), pending_.end());
  pending_.clear();
  stalled_ = out.empty() && waitMs < 0;
  if (out.empty() && waitMs > 0) now_ += static_cast<std::uint64_t>(waitMs);
  return out;
}

void HeadlessDisplay::advanceTo(std::uint64_t ms) {
  if (ms > now_) now_ = ms;
}

void HeadlessDisplay::draw(const DrawList& items) {
  last_ = items;
  ++frames_;
  if (sink_) sink_(last_);
}

}  // namespace qv
