// A level's (or the shell's) package: one zip archive holding its timeline as JSON with a format
// version, its WebP pictures and its Ogg sounds. Data only. Opening it decodes no picture.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/device/device.h"
#include "platform/runtime/symbol.h"

struct zip_source;

namespace qv {

inline constexpr int kPackageFormat = 1;
inline constexpr const char* kPackageExtension = ".pack";  // "quorvel1.pack"

class Package : public PackageFiles {
 public:
  using Opened = std::variant<std::unique_ptr<Package>, std::string>;
  // Opens an archive held in memory, or says in one sentence why it cannot.
  static Opened open(Bytes archive);
  // The same for a file on disk, which stays open and is read from as files are asked for; a
  // missing, unreadable or special file is one more such sentence.
  static Opened openFile(const std::string& path);
  // An archive that arrived whole: it goes to a temporary file that has no name and that only
  // this process can read, and is read from there; in memory when no such file can be written.
  static Opened openDownloaded(Bytes archive);
  ~Package() override;

  const Library& library() const;
  std::optional<Bytes> read(const std::string& file) const override;
  // The file of a sound by its name ("quor_click"), or null when the package lacks it.
  const std::string* soundFile(const std::string& name) const;

 private:
  Package();
  static Opened openStream(std::FILE* file);
  static Opened openSource(std::unique_ptr<Package> package, zip_source* source, bool looksLikeZip);
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
