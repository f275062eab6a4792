// A level's (or the shell's) package: one zip archive holding its timeline as JSON with a format
// version, its WebP pictures and its Ogg sounds. Data only. Opening it decodes no picture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/device/device.h"
#include "platform/runtime/symbol.h"

namespace qv {

inline constexpr int kPackageFormat = 1;
inline constexpr const char* kPackageExtension = ".pack";  // "quorvel1.pack"

class Package : public PackageFiles {
 public:
  // Opens an archive held in memory, or says in one sentence why it cannot.
  static std::variant<std::unique_ptr<Package>, std::string> open(Bytes archive);
  // The same for a file on disk; a missing or unreadable file is one more such sentence.
  static std::variant<std::unique_ptr<Package>, std::string> openFile(const std::string& path);
  ~Package() override;

  const Library& library() const;
  std::optional<Bytes> read(const std::string& file) const override;
  // The file of a sound by its name ("quor_click"), or null when the package lacks it.
  const std::string* soundFile(const std::string& name) const;

 private:
  Package();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
