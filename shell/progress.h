// The loading bar's reading of a download.
#pragma once

#include <cstdint>
#include <optional>

namespace qv {

// Bytes loaded of the total as a whole percentage, halves rounded up; nothing while the total
// is unknown (0). A count past the total reads as 100.
std::optional<int> percentLoaded(std::uint64_t loaded, std::uint64_t total);

}  // namespace qv
