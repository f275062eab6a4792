// The timeline of a package as JSON: one codec, used by the package reader and by the packer.
// The form is described in docs/package-format.md.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/symbol.h"

namespace qv {

// The timeline's JSON text for `library`, at format `kPackageFormat`.
std::string encodeTimeline(const Library& library);

// Reads and checks a timeline: its format version, its symbols' frame ranges, keys and labels, and
// that every symbol a placement names exists. Files are not checked here. On failure, one sentence.
std::variant<Library, std::string> decodeTimeline(std::string_view json);

}  // namespace qv
