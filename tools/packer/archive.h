// Writes a zip archive: the last step of packing. Entries are written in name order with a fixed
// time, so the same content gives the same bytes.
#pragma once

#include <map>
#include <string>

#include "platform/device/device.h"

namespace qv::packer {

struct ArchiveEntry {
  Bytes content;
  bool compress = true;  // false for what is compressed already (WebP, Ogg)
};

// Writes `entries` to `path` through a temporary file that replaces it when complete. Throws
// std::runtime_error with the reason on failure.
void writeArchive(const std::string& path, const std::map<std::string, ArchiveEntry>& entries);

// The same archive in memory.
Bytes archiveBytes(const std::map<std::string, ArchiveEntry>& entries);

}  // namespace qv::packer
