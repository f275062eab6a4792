// Where a fault in the sources lies, and the error that carries it: "file:line: reason".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qv::packer {

struct Mark {
  std::string file;
  int line = 0;  // from 1; 0 when the fault has no line
  std::string text(const std::string& reason) const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
  }
};

// One or more faults; the packer prints them and writes nothing.
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(std::vector<std::string> faults)
      : std::runtime_error(join(faults)), faults_(std::move(faults)) {}
  SourceError(const Mark& at, const std::string& reason) : SourceError(std::vector{at.text(reason)}) {}
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  static std::string join(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
    return all;
  }
  std::vector<std::string> faults_;
};

}  // namespace qv::packer
