// Storage in one folder of the machine's file system (the app's private folder). A write goes
// to a temporary file beside the target, is flushed to the disk, then renamed over the old
// file, so a crash at any moment leaves either the old content or the new one.
#pragma once

#include <filesystem>

#include "platform/device/device.h"

namespace qv {

class FileStorage final : public Storage {
 public:
  // A file larger than `maxBytes` reads as nothing: no record comes near it.
  explicit FileStorage(std::filesystem::path folder, std::size_t maxBytes = std::size_t{4} << 20);

  // Nothing for a missing, unreadable or oversized file, or a name that is not a plain file name.
  std::optional<Bytes> read(const std::string& name) const override;
  // False when the name is not a plain file name or the file could not be replaced whole; the
  // old file is then untouched.
  bool write(const std::string& name, const Bytes& content) override;

  // A plain file name: not empty, no separator or NUL, not hidden (so neither "." nor "..", and
  // never one of our temporary files).
  static bool plainName(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::size_t maxBytes_;
};

}  // namespace qv
