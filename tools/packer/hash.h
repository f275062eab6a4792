// A stable 128-bit hash of text, written as 32 hex digits: the cache key of a baked picture.
// Two 64-bit FNV-1a lanes with different seeds; stable across compilers and runs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace qv::packer {

class Hasher {
 public:
  Hasher& add(std::string_view text) {
    for (unsigned char c : text) {
      a_ = (a_ ^ c) * kPrime;
      b_ = (b_ ^ c) * kPrime;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    a_ = (a_ ^ 0xff) * kPrime;
    b_ = (b_ ^ 0xfe) * kPrime;
    return *this;
  }
  Hasher& add(long long n) { return add(std::to_string(n)); }
  std::string hex() const {
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a_),
                  static_cast<unsigned long long>(b_));
    return buf;
  }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t a_ = 0xcbf29ce484222325ull;
  std::uint64_t b_ = 0x84222325cbf29ce4ull;
};

}  // namespace qv::packer
