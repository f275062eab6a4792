#include "shell/progress.h"

namespace qv {

std::optional<int> percentLoaded(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0) return std::nullopt;
  if (loaded >= total) return 100;
  // round(loaded / total * 100), halves up, in whole numbers: exact, and no overflow below 2^56.
  return static_cast<int>((loaded * 200 + total) / (2 * total));
}

}  // namespace qv
