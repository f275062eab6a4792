// Our AMF 3 codec for the save files: the object encoding with its string, object and trait
// reference tables. Reading never trusts the input: anything malformed, hostile or too large
// reads as nothing.
#pragma once

#include <optional>

#include "platform/amf/value.h"
#include "platform/device/device.h"

namespace qv::amf {

Bytes encode(const Object& record);
// The record, or nothing when the bytes do not begin with one well-formed AMF 3 object within the
// limits. Bytes after the object are not read: our writer leaves none, other writers may.
std::optional<Object> decode(const Bytes& bytes);

}  // namespace qv::amf
