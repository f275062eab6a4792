// Storage in one folder of the machine's file system (the app's private folder). A write goes
// to a temporary file of its own beside the target, is flushed to the disk, then renamed over the
// old file, so a crash at any moment leaves either the old content or the new one, and two copies
// of the game writing to one folder never write into the same temporary file.
#pragma once

#include <filesystem>

#include "platform/device/device.h"

namespace qv {

class FileStorage final : public Storage {
 public:
  // A file larger than `maxBytes` reads as nothing: no record comes near it.
  explicit FileStorage(std::filesystem::path folder, std::size_t maxBytes = std::size_t{4} << 20);

  // Nothing for a missing, unreadable or oversized file, anything but a regular file (a pipe, a
  // device, a folder or a link: none is opened in a way that can wait), or a name that is not a
  // plain file name.
  std::optional<Bytes> read(const std::string& name) const override;
  // False when the name is not a plain file name or the file could not be replaced whole; the
  // old file is then untouched, and `writeProblem` says why.
  bool write(const std::string& name, const Bytes& content) override;
  std::string writeProblem() const override { return problem_; }

  // A plain file name: not empty, no separator or NUL, not hidden (so neither "." nor "..", and
  // never one of our temporary files).
  static bool plainName(const std::string& name);

 private:
  bool fail(std::string problem);
  std::filesystem::path folder_;
  std::size_t maxBytes_;
  std::string problem_;
};

}  // namespace qv
