// The update notice's rule: a newer version exists when this app's version, read as a number,
// is lower than the `id` of the descriptor's `New` element, read as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv {

// The longest descriptor the shell reads; a longer answer is refused unread.
inline constexpr std::uint64_t kDescriptorLimit = 64 * 1024;

// A whole text read as one decimal number ("2", "-1.5", ".5", "3e2"), blanks around it
// ignored. An empty or blank text reads as 0; anything else (including "1.0.3") is NaN, and
// every comparison with NaN is false.
double readVersionNumber(const std::string& text);

// The `id` attribute of the `New` child of the root element ("" when there is none), or
// nothing when the descriptor is not a well-formed XML document.
std::optional<std::string> offeredVersion(const Bytes& descriptor);

bool newerVersionOffered(const std::string& appVersion, const Bytes& descriptor);

}  // namespace qv
