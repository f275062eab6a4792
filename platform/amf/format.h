// The parts of the AMF 3 encoding that the reader and the writer share: type markers, the
// integer range and the reference flags of the variable-length headers.
#pragma once

#include <cstdint>

namespace qv::amf::format {

enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kArray = 0x09,
  kObject = 0x0A,
};

// U29: an unsigned 29-bit number in one to four bytes.
constexpr std::uint32_t kU29Max = (1u << 29) - 1;
// Integers travel as signed 29-bit numbers; anything wider is written as a double.
constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
// The longest string or array a header can announce (its count shares the U29 with a flag bit).
constexpr std::uint32_t kMaxInlineCount = kU29Max >> 1;

// The empty string is one byte, never a reference; it also closes dynamic members and the
// named part of an array.
constexpr std::uint8_t kEmptyString = 0x01;

// Header of an object whose traits follow inline: anonymous class, dynamic, no sealed members.
constexpr std::uint8_t kDynamicTraitsInline = 0x0B;
// Header of an object that reuses the first traits written (the record's).
constexpr std::uint8_t kFirstTraitsReference = 0x01;

}  // namespace qv::amf::format
